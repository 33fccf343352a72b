/*
 * Times a frame of physics plus one raycast, with 60 or 160 crates inside a rotating kinematic
 * drum. Each run builds the scene, warms it up for 600 frames, measures time and allocations, then
 * resets the application.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

Ref<BoxCollider2D> AddBox(Transform* parent, Vector2 position, Vector2 size) {
    const Ref<BoxCollider2D> box = SceneObject::Create("Box", parent)->AddComponent<BoxCollider2D>();
    box->transform->SetLocalPosition(position);
    box->SetSize(size);
    return box;
}

/// Crates that each carry a trigger tumble in a turning drum, so none ever sleeps.
void FrameOfTumblingCrates(benchmark::State& state) {
    Assets::SetRoot(Assets::BesideProgram());
    RegisterEngineTypes();
    const Ref<Rigidbody2D> drum = SceneObject::Create("Drum")->AddComponent<Rigidbody2D>();
    drum->SetBodyType(RigidbodyType2D::Kinematic);
    drum->SetAngularVelocity(45);
    for (const float side : {-90.0f, 90.0f}) {
        AddBox(drum->transform, {side, 0}, {10, 190});
        AddBox(drum->transform, {0, side}, {190, 10});
    }
    for (int i = 0; i < state.range(0); ++i) {
        // Rows of 14, 11 apart: crate 20 is column 6, row 1, at (66, 11) - 72 = (-6, -61).
        const Ref<BoxCollider2D> crate = AddBox(nullptr, Vector2(i % 14, i / 14) * 11.0f - 72.0f, Vector2(8));
        crate->sceneObject->AddComponent<Rigidbody2D>();
        // The trigger is as wide as the grid's spacing, so neighbouring triggers start edge to
        // edge while the solid boxes of 8 start 3 apart.
        AddBox(crate->transform, {}, Vector2(11))->SetTrigger(true);
    }

    const auto runFrame = [] {
        FrameLoop::RunFrame(1.0 / 60);
        // Nothing reads the hit, so DoNotOptimize keeps the compiler from dropping the result.
        benchmark::DoNotOptimize(Physics2D::Raycast({0, 0}, {1, -1}));
    };
    for (int i = 0; i < 600; ++i) runFrame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        runFrame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    AppLifecycle::Reset();
}
BENCHMARK(FrameOfTumblingCrates)->Arg(60)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
