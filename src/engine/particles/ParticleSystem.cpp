/*
 * Decides when the particles of a system are born, by bursts, by rate and by distance travelled,
 * and leaves their flight and picture to the cloud. `BeginEmission` only resets the clock and the
 * counters; the particles come from `Advance`, which `Tick` calls once a frame and `RunAhead`
 * calls in small steps. `Advance` moves the old particles first and then adds the new ones with
 * the age that they have reached by the end of the step. The canvas has to be found before that,
 * since it sets the size of an effect unit. `IsDrawnByCanvas` chooses between drawing as a graphic
 * and as a renderer.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/render/InstanceList.h"
#include "engine/render/MeshBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Inkvale {
namespace {

constexpr float runAheadStep = 0.1f;
/// In effect units. An emitter that moves further in one frame has been teleported, and leaves no trail on the way.
constexpr float longestStride = 40;
// In seconds. Without this floor, a looping system with a duration of 0 would never leave the
// burst loop in `EmitOverTime`.
constexpr float shortestRound = 0.01f;

}  // namespace

/// Ticks the enabled systems.
class ParticleSystemList final : public Object {
public:
    ParticleSystemList() {
        FrameLoop::On(FramePhase::Particles).Add(this, [] {
            InstanceList<ParticleSystem>::ForEachEnabled([](ParticleSystem& system) { system.Tick(); });
        });
    }
};

ParticleSystem::ParticleSystem() {
    ClassWide<ParticleSystemList>();
    InstanceList<ParticleSystem>::Add(this);
    sortingLayer = SortingLayer::Named("Effects");
}

void ParticleSystem::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    settings.Fields(visit);
    visit("attractor", attractor);
}

void ParticleSystem::OnEnable() {
    isCanvasKnown = false;
    if (settings.playsOnEnable) Play(false);
}

// The order matters: `Clear` begins the emission anew on a system that is still emitting.
void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnParentChanged() {
    // At once, since its next holder may set a layer before the next update.
    if (ownLayer) {
        sortingLayer = *ownLayer;
        ownLayer.reset();
    }
    isCanvasKnown = false;
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren || transform->Children().empty()) return action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

// A paused system with live particles just goes on, even if its emission had ended: then the
// particles finish their flight and no new ones come. A paused one without particles starts anew,
// unless it is still emitting, as during its delay.
void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        const bool resumes = std::exchange(system.isPaused, false) && !system.cloud.particles.empty();
        if (system.IsActiveAndEnabled() && !resumes && !system.isEmitting) system.BeginEmission();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isEmitting = system.isPaused = false; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.isPaused = system.IsAlive(false);
        // Forgets the position, so that a move made during the pause leaves no trail afterwards.
        system.lastPosition.reset();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.cloud.particles.clear();
        // What it goes on to emit starts over too, or a steady glow would be gone for good.
        if (system.isEmitting) system.BeginEmission();
    });
}

// Without `restart`, a system whose emission is over only has its live particles moved on. One
// that has nothing left at the end is not paused, because `Pause` holds only what is alive.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.cloud.particles.clear();
            system.BeginEmission();
        }
        system.FindCanvas();
        system.RunAhead(seconds);
        system.Pause(false);
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isEmitting || isPaused || !cloud.particles.empty()) return true;
    return withChildren && std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                                               [](const auto& system) { return system->IsAlive(false); });
}

void ParticleSystem::BeginEmission() {
    isEmitting = true;
    needsPrewarm = true;
    time = 0;
    roundsBegun = 0;
    owedByTime = owedByDistance = 0;
    lastPosition.reset();
}

void ParticleSystem::Tick() {
    FindCanvas();
    if (canvas) sortingLayer = canvas->sortingLayer;
    // The layer above is copied even while nothing plays.
    if (!IsPlaying()) return;
    // The run covers the delay and the longest lifetime, so that the first frame shows a full
    // population: a delay of 1 and lifetimes of 1 to 2 give 3 seconds, 2 of them with emission.
    if (std::exchange(needsPrewarm, false) && settings.prewarms && settings.loops)
        RunAhead(settings.delay + settings.lifetime.y);
    Advance(canvas ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Cuts the time into steps of at most `runAheadStep`: 0.25 seconds become 0.1, 0.1 and 0.05. Zero
// or less takes no step, but still cancels a prewarm that is due.
void ParticleSystem::RunAhead(float seconds) {
    needsPrewarm = false;
    const int steps = static_cast<int>(std::ceil(seconds / runAheadStep));
    for (int step = 0; step < steps; ++step) Advance(std::min(seconds - float(step) * runAheadStep, runAheadStep));
}

void ParticleSystem::Advance(float seconds) {
    // Sets the remaining life to a full one plus this step, so that the ageing that follows leaves
    // the particle as if newborn.
    if (settings.isSteady && isEmitting)
        for (Particle& particle : cloud.particles) particle.remainingLifetime = particle.startLifetime + seconds;
    cloud.Advance(settings, seconds);
    if (!isEmitting) return;

    const float unit = settings.scale * (canvas ? settings.canvasScale : 1);
    // World particles need the emitter's whole transform. Local ones need only the unit, as the
    // transform is applied when they are drawn.
    const Matrix4 placement =
        glm::scale(settings.space == ParticleSpace::World ? transform->LocalToWorld() : Matrix4(1), Vector3(unit));
    time += seconds;
    // Returning here also keeps `lastPosition` unset, so travel during the delay earns no
    // particles.
    if (time < settings.delay) return;
    EmitAlongTheWay(placement, seconds);
    EmitOverTime(placement, seconds);
}

// Begins the rounds that are due, then emits by rate for the part of the step that lies within the
// emission. With no delay, a duration of 0.25, a rate of 8 and a first step of 0.5, the overrun is
// 0.25 and 2 particles are owed. They get the ages 0.375 and 0.25, the older one first.
void ParticleSystem::EmitOverTime(const Matrix4& placement, float seconds) {
    const double running = time - settings.delay;
    const double round = std::max(settings.duration, shortestRound);
    // A first burst starts from its beginning however long the frame, so that a hit is always seen.
    for (; roundsBegun == 0 || (settings.loops && roundsBegun * round <= running); ++roundsBegun) {
        const float age = roundsBegun == 0 ? 0 : float(running - roundsBegun * round);
        // Later rounds of a steady system add no burst, since the particles of the first are still
        // there.
        if (roundsBegun == 0 || !settings.isSteady) cloud.EmitBurst(settings, placement, age);
    }

    // How long ago the last round ended. It stays 0 for a looping system, whose next round has
    // always begun by now.
    const float overrun = float(std::max(running - roundsBegun * round, 0.0));
    // `running` is shorter than the step when the delay ended within it. The fraction below one
    // particle is kept for the next step.
    owedByTime += settings.rate * std::max(std::min(seconds, float(running)) - overrun, 0.f);
    while (owedByTime >= 1) cloud.Emit(settings, placement, overrun + --owedByTime / settings.rate);
    if (overrun > 0) isEmitting = false;
}

// Spreads particles over the path since the last step. With 4 earned now and 0.5 left over, they
// lie 0.875, 0.625, 0.375 and 0.125 of the way back, and 0.5 stays owed. The share also gives the
// age, so the trail is as old as the time at which the emitter passed.
void ParticleSystem::EmitAlongTheWay(Matrix4 placement, float seconds) {
    if (settings.ratePerUnit <= 0 || settings.space != ParticleSpace::World) return;
    const Vector3 here = placement[3];
    // The first step after a start or a pause has no earlier position, so its stride is 0.
    const Vector3 before = std::exchange(lastPosition, here).value_or(here);
    // The length of the matrix's y column is that of an effect unit in the world, which turns the
    // distance into effect units.
    const float stride = glm::distance(Vector2(before), Vector2(here)) / glm::length(Vector3(placement[1]));
    // Written as a negation so that it also catches the NaN that an emitter scaled to 0 gives when
    // it stands still.
    if (!(stride > 0) || stride > longestStride) return;

    const float count = stride * settings.ratePerUnit;
    owedByDistance += count;
    while (owedByDistance >= 1) {
        const float shareBack = --owedByDistance / count;
        placement[3] = Vector4(Lerp(here, before, shareBack), 1);
        cloud.Emit(settings, placement, seconds * shareBack);
    }
}

// Looks only once until the system is enabled again or changes its parent. Canvases without an
// order of their own are passed over in favour of the next one up.
void ParticleSystem::FindCanvas() {
    if (std::exchange(isCanvasKnown, true)) return;
    canvas = Canvas::Of(*transform);
    while (canvas && !canvas->HasOwnOrder()) canvas = Canvas::Of(*canvas->transform->Parent());
    if (!canvas) return;
    // Saved only if nothing is saved yet, since `sortingLayer` may already be the canvas's.
    if (!ownLayer) ownLayer = sortingLayer;
    if (!GetComponent<ParticleGraphic>()) sceneObject->AddComponent<ParticleGraphic>();
}

bool ParticleSystem::IsDrawnByCanvas() const {
    return canvas && sortingOrder <= canvas->sortingOrder;
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    if (cloud.particles.empty() || IsDrawnByCanvas()) return false;
    return canvas ? canvas->IsSeenBy(camera) : Renderer::IsSeenBy(camera);
}

void ParticleSystem::Draw(MeshBatch& batch) {
    DrawParticles(batch, canvas ? CanvasGroup::AlphaAt(*transform) : 1);
}

void ParticleSystem::DrawParticles(MeshBatch& batch, float alpha) const {
    const bool isInWorld = settings.space == ParticleSpace::World;
    ParticleCloud::Attraction attraction;
    if (attractor) {
        const Vector3 target = attractor->transform->Position();
        attraction = {isInWorld ? target : transform->InverseTransformPoint(target), &attractor->pull};
    }
    // World particles already have their place in the plane; only the emitter's depth is added.
    if (isInWorld) batch.SetTransform(glm::translate(Matrix4(1), Vector3(0, 0, transform->Position().z)));
    cloud.Draw(settings, batch, alpha, attraction);
}

}  // namespace Inkvale
