/*
 * Times frames in which 50 smoke plumes emit particles while a tween moves each to and fro along
 * x. The scene is complete before MeasureFrames runs its 600 warm-up frames, and that function
 * also resets the application afterwards.
 */
#include <benchmark/benchmark.h>

#include "MeasureFrames.h"
#include "app/RegisterTypes.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"

namespace Inkvale {
namespace {

/// Fifty plumes of ten particles each, swaying on endless tweens.
void FrameOfSwayingPlumes(benchmark::State& state) {
    Assets::SetRoot(Assets::BesideProgram());
    RegisterTypes();
    for (int i = 0; i < 50; ++i) {
        const Ref<SceneObject> plume = Instantiate("effects/presets/Smoke");
        plume->GetComponentInChildren<ParticleSystem>()->settings.rate = 8;
        Tweens::LocalMoveX(plume->transform, 40, 1).SetLoops(Tween::endless, LoopType::Yoyo);
    }

    MeasureFrames(state, 600);
}
BENCHMARK(FrameOfSwayingPlumes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Inkvale
