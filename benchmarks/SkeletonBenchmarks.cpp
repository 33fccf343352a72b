#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {
namespace {

void AnimateTenSkeletons(benchmark::State& state) {
    Assets::SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    RegisterEngineTypes();
    for (int i = 0; i < 10; ++i) {
        const Ref<SkeletonAnimation> enemy = SceneObject::Create("Enemy")->AddComponent<SkeletonAnimation>();
        enemy->skeletonData = &Assets::Require<SkeletonData>("rigs/humanoid");
        enemy->GetSkeleton()->SetSkin("enemy_red");
        enemy->GetAnimationState()->SetAnimation(0, "enemy_dance_jig", true);
    }
    for (int frame = 0; frame < 120; ++frame) FrameLoop::RunFrame(1.0 / 60);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        FrameLoop::RunFrame(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    AppLifecycle::Reset();
}
BENCHMARK(AnimateTenSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
