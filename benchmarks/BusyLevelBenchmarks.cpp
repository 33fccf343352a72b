/*
 * Measures one busy scene in two ways: the time and allocations of a logic frame, and the time to
 * draw a frame. Each benchmark makes its own BusyLevel, whose constructor builds the scene and
 * runs the warm-up before timing starts, and whose destructor resets the application.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/OffscreenContext.h"

namespace Inkvale {
namespace {

/// Ten skeletons, 60 crates that never sleep, 500 particles and a HUD, warmed up for ten seconds.
class BusyLevel {
public:
    BusyLevel() {
        Assets::SetRoot(Assets::BesideProgram());
        RegisterTypes();
        Instantiate("templates/showcase/Valley");
        // The panel is looked up from the first root, so this must run before anything else could
        // take that place.
        Destroy(Scene::Get().Roots().front()->Find("Hud/Panel")->sceneObject);
        for (int i = 0; i < 6; ++i) {
            Instantiate("templates/showcase/Figure")->transform->SetPosition(Vector2(i * 20 - 50, -55));
        }
        for (int i = 0; i < 10; ++i) {
            const Ref<SceneObject> plume = Instantiate("effects/presets/Bubbles");
            plume->transform->SetPosition(Vector2(i * 11 - 50, -100));
            ParticleSettings& settings = plume->GetComponentInChildren<ParticleSystem>()->settings;
            // Fifty a second, each living one second, levels off at about 50 particles a plume, so
            // ten plumes give 500.
            settings.rate = 50;
            settings.lifetime = {1, 1};
        }
        AddDrumOfCrates();
        for (int i = 0; i < 600; ++i) RunFrame();
    }
    ~BusyLevel() { AppLifecycle::Reset(); }

    void RunFrame() { FrameLoop::RunFrame(1.0 / 60); }

    double ParticleCount() const {
        size_t count = 0;
        for (ParticleSystem* system : Scene::Get().FindAll<ParticleSystem>()) count += system->Particles().size();
        return double(count);
    }

private:
    static SceneObject& AddBox(Transform* parent, Vector2 position, Vector2 size) {
        const Ref<BoxCollider2D> box = SceneObject::Create("Box", parent)->AddComponent<BoxCollider2D>();
        box->transform->SetLocalPosition(position);
        box->SetSize(size);
        return *box->sceneObject;
    }

    static void AddDrumOfCrates() {
        const Ref<Rigidbody2D> drum = SceneObject::Create("Drum")->AddComponent<Rigidbody2D>();
        drum->SetBodyType(RigidbodyType2D::Kinematic);
        drum->SetAngularVelocity(45);
        drum->transform->SetPosition(Vector2(0, 40));
        // Each pass adds one upright and one level wall. A wall 140 long reaches 70 from the
        // centre, which is also the outer face of its neighbours (65 + 5), so the corners are
        // closed.
        for (const float side : {-65.0f, 65.0f}) {
            AddBox(drum->transform, {side, 0}, {10, 140});
            AddBox(drum->transform, {0, side}, {140, 10});
        }
        for (int i = 0; i < 60; ++i) {
            // Integer division makes rows of eight, 14 apart: crate 10 is column 2, row 1, at (28,
            // 14) - (49, 9) = (-21, 5).
            SceneObject& crate = AddBox(nullptr, Vector2(i % 8, i / 8) * 14.0f - Vector2(49, 9), Vector2(12.8f));
            crate.AddComponent<Rigidbody2D>();
            crate.AddComponent<SpriteRenderer>()->sprite = Assets::Load<Sprite>("world/crate");
        }
    }
};

void BusyLevelLogic(benchmark::State& state) {
    BusyLevel level;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        level.RunFrame();
        allocations += AllocationCount() - before;
    }
    // A total over all timed frames, not an average, so it grows with the number of iterations.
    state.counters["allocations"] = double(allocations);
    state.counters["particles"] = level.ParticleCount();
}
BENCHMARK(BusyLevelLogic)->Unit(benchmark::kMicrosecond);

void BusyLevelDrawing(benchmark::State& state) {
    BusyLevel level;
    // Destruction runs in reverse order: the graphics go while their context still exists, and the
    // level goes last.
    const OffscreenContext context(540, 960);
    Graphics graphics;
    const auto draw = [&] {
        graphics.DrawFrame();
        graphics.WaitUntilDrawn();
    };
    // An untimed first draw keeps one-off costs out of the measurement.
    draw();
    for (auto _ : state) {
        state.PauseTiming();
        level.RunFrame();
        state.ResumeTiming();
        draw();
    }
    state.counters["drawCalls"] = graphics.DrawCalls();
}
BENCHMARK(BusyLevelDrawing)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Inkvale
