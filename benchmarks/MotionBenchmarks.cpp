#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "app/RegisterTypes.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {
namespace {

/// Fifty plumes of ten particles each, swaying on endless tweens.
void FrameOfSwayingPlumes(benchmark::State& state) {
    Assets::SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    RegisterTypes();
    for (int i = 0; i < 50; ++i) {
        const Ref<SceneObject> plume = Instantiate("effects/presets/Smoke");
        plume->GetComponentInChildren<ParticleSystem>()->settings.rate = 8;
        Tweens::LocalMoveX(plume->transform, 40, 1).SetLoops(Tween::endless, LoopType::Yoyo);
    }

    for (int i = 0; i < 600; ++i) FrameLoop::RunFrame(1.0 / 60);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        FrameLoop::RunFrame(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    AppLifecycle::Reset();
}
BENCHMARK(FrameOfSwayingPlumes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
