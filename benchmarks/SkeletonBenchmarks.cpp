/*
 * Times frames of ten humanoid skeletons looping a dance on track 0. The skeleton data is assigned
 * first, because the skin and animation are then chosen by name. MeasureFrames warms the scene up
 * for 120 frames and resets it afterwards.
 */
#include <benchmark/benchmark.h>

#include "MeasureFrames.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {
namespace {

void AnimateTenSkeletons(benchmark::State& state) {
    Assets::SetRoot(Assets::BesideProgram());
    RegisterEngineTypes();
    for (int i = 0; i < 10; ++i) {
        const Ref<SkeletonAnimation> enemy = SceneObject::Create("Enemy")->AddComponent<SkeletonAnimation>();
        enemy->skeletonData = &Assets::Require<SkeletonData>("rigs/humanoid");
        enemy->GetSkeleton()->SetSkin("enemy_red");
        enemy->GetAnimationState()->SetAnimation(0, "enemy_dance_jig", true);
    }
    MeasureFrames(state, 120);
}
BENCHMARK(AnimateTenSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
