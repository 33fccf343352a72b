/*
 * Fans each call on an effect out to its particle systems and trails, and undoes a holder's
 * changes when the effect returns to its pool. The lists are filled or accepted on first use by
 * CaptureOnce, and Capture records sorting, settings and scale at that moment as the state that
 * Restore brings back. OnPop and OnPush bracket one holder's turn, while OnParentDestroyed offers
 * an effect that is still handed out to returnHandedOut.
 */
#include "foundation/effects/EffectHandler.h"

#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

namespace {

// Skips null entries and is false for an empty list.
template <class Test>
bool Any(const std::vector<Ref<ParticleSystem>>& systems, Test test) {
    return std::ranges::any_of(systems, [&](const ParticleSystem* system) { return system && test(*system); });
}

}  // namespace

void EffectHandler::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("particleSystems", particleSystems);
    visit("trailsRenderers", trailsRenderers);
}

void EffectHandler::Play(bool isPlayWithChildrens, bool withClear) {
    if (withClear) Clear();
    VisitAllParticleSystems([&](ParticleSystem* system) { system->Play(isPlayWithChildrens); });
    SetTrailsActive(true);
}

void EffectHandler::Stop() {
    VisitAllParticleSystems([](ParticleSystem* system) { system->Stop(); });
    SetTrailsActive(false);
}

void EffectHandler::Pause() {
    VisitAllParticleSystems([](ParticleSystem* system) { system->Pause(); });
}

void EffectHandler::Clear() {
    VisitAllParticleSystems([](ParticleSystem* system) { system->Clear(); });
    VisitAllTrailsRenderers([](TrailRenderer* trail) { trail->Clear(); });
}

void EffectHandler::Simulate(float time, bool isWithChildrens, bool isNeedRestart) {
    VisitAllParticleSystems([&](ParticleSystem* system) { system->Simulate(time, isWithChildrens, isNeedRestart); });
    SetTrailsActive(true);
}

void EffectHandler::SetLoop(bool loop) {
    VisitAllParticleSystems([&](ParticleSystem* system) { system->settings.loops = loop; });
}

void EffectHandler::AddFxsDelay(float seconds) {
    // Adds to the current delay, so two calls with 0.5 make it 1 second longer, until Restore.
    VisitAllParticleSystems([&](ParticleSystem* system) { system->settings.delay += seconds; });
}

bool EffectHandler::IsPaused() {
    // Asks that no system be unpaused, so an effect without particle systems counts as paused, and
    // by the same kind of test as stopped.
    return !Any(ParticleSystems(), [](const ParticleSystem& system) { return !system.IsPaused(); });
}

bool EffectHandler::IsPlaying() {
    return Any(ParticleSystems(), [](const ParticleSystem& system) { return system.IsPlaying(); });
}

bool EffectHandler::IsStopped() {
    return !Any(ParticleSystems(), [](const ParticleSystem& system) { return !system.IsStopped(); });
}

bool EffectHandler::IsAlive() {
    return Any(ParticleSystems(), [](const ParticleSystem& system) { return system.IsAlive(); });
}

Color EffectHandler::GetColor() {
    const auto& systems = ParticleSystems();
    return !systems.empty() && systems.front() ? systems.front()->settings.color : Color::Clear();
}

void EffectHandler::SetColor(Color color) {
    VisitAllParticleSystems([&](ParticleSystem* system) { system->settings.color = color; });
}

void EffectHandler::SetSortingOrder(int value) {
    // This list holds the trails' renderers as well, so they are sorted along with the particles.
    for (const RendererInfo& info : ParticlesRenderers()) {
        if (info.renderer) info.renderer->sortingOrder = value;
    }
}

void EffectHandler::AddSortingOrder(int signedValue) {
    for (const RendererInfo& info : ParticlesRenderers()) {
        if (info.renderer) info.renderer->sortingOrder += signedValue;
    }
}

void EffectHandler::ChangeSortingLayer(std::string_view layerName) {
    const SortingLayer layer = SortingLayer::Named(layerName);
    for (const RendererInfo& info : ParticlesRenderers()) {
        if (info.renderer) info.renderer->sortingLayer = layer;
    }
}

const std::vector<Ref<ParticleSystem>>& EffectHandler::ParticleSystems() {
    CaptureOnce();
    return particleSystems;
}

const std::vector<Ref<TrailRenderer>>& EffectHandler::TrailsRenderers() {
    CaptureOnce();
    return trailsRenderers;
}

const std::vector<EffectHandler::RendererInfo>& EffectHandler::ParticlesRenderers() {
    CaptureOnce();
    return particlesRenderers;
}

void EffectHandler::FillAllFields() {
    particleSystems = GetComponentsInChildren<ParticleSystem>();
    trailsRenderers = GetComponentsInChildren<TrailRenderer>();
    // Captures again even if that was done before, so the present values become the ones to
    // restore.
    Capture();
}

void EffectHandler::OnPop() {
    inPool = false;
    isHandedOut = true;
    // Stop switched the trail objects off on the way into the pool.
    SetTrailsActive(true);
}

void EffectHandler::OnPush() {
    // Stop visits the lists and so makes sure of a capture before Restore reads it.
    Stop();
    Clear();
    Restore();
    inPool = true;
    isHandedOut = false;
    ++pushCount;
    // Raised last, so handlers see the restored effect with InPool true and the new count.
    OnPushed.Raise(this);
}

void EffectHandler::OnParentDestroyed() {
    if (isHandedOut && returnHandedOut) returnHandedOut(*this);
}

void EffectHandler::CaptureOnce() {
    if (isCaptured) return;
    // One authored entry in either list is enough to skip the search, and the other list then
    // stays as it is.
    if (particleSystems.empty() && trailsRenderers.empty()) return FillAllFields();
    Capture();
}

void EffectHandler::Capture() {
    // Set first: the visits below go through CaptureOnce, which would otherwise call Capture again
    // without end.
    isCaptured = true;
    initialScale = transform->LocalScale();
    initialSettings.clear();
    for (const ParticleSystem* system : particleSystems) {
        // A null entry gets default settings so that the indexes match particleSystems, as Restore
        // relies on.
        initialSettings.push_back(system ? system->settings : ParticleSettings());
    }

    particlesRenderers.clear();
    const auto remember = [this](Renderer* renderer) {
        particlesRenderers.push_back({renderer, renderer->sortingOrder, renderer->sortingLayer});
    };
    VisitAllParticleSystems(remember);
    VisitAllTrailsRenderers(remember);
}

void EffectHandler::Restore() {
    for (const RendererInfo& info : particlesRenderers) {
        if (!info.renderer) continue;
        info.renderer->sortingOrder = info.initialSortingOrder;
        info.renderer->sortingLayer = info.initialSortingLayer;
    }
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        if (particleSystems[i]) particleSystems[i]->settings = initialSettings[i];
    }
    transform->SetLocalScale(initialScale);
    // Rotation goes back to the default, not to a captured value; the position is left alone.
    transform->SetLocalRotation({});
}

void EffectHandler::SetTrailsActive(bool isActive) {
    VisitAllTrailsRenderers([&](TrailRenderer* trail) { trail->sceneObject->SetActive(isActive); });
}

}  // namespace Inkvale
