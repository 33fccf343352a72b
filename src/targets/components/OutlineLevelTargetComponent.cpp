/*
 * Puts an outline material over the figure's skeleton and animates its threshold through the
 * renderer's property block. RemoveOutline takes the material off and kills the tween.
 */
#include "targets/components/OutlineLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "targets/LevelTarget.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

void OutlineLevelTargetComponent::SetOutlineMaterial() {
    SkeletonAnimation* animation = levelTarget->GetSkeletonAnimation();
    // An override already in place is kept, so whoever wants a fresh one calls RemoveOutline
    // first.
    if (animation->materialOverride) {
        CustomDebug::Log("Outline material already setted!");
        return;
    }
    animation->materialOverride =
        IngameData::Settings().levelTargetSkinsSettings->FindOutlineMaterial(animation->skeletonData);
}

void OutlineLevelTargetComponent::PlayOutlineAnimation(Color color) {
    Tweens::Kill(this);
    const FactorAnimation& threshold = IngameData::Settings().levelTargetSkinsSettings->thresholdAnimation;
    // The tween holds on to this setter, so it checks that the renderer is still there at each
    // step.
    const Callback<float> setThreshold = [renderer = Ref(levelTarget->GetRenderer())](float value) {
        if (renderer) renderer->propertyBlock.SetFloat("_ThresholdEnd", value);
    };
    levelTarget->GetRenderer()->propertyBlock.SetColor("_OutlineColor", color);
    // Written at once, so that no old threshold in the property block shows before the tween's
    // first step.
    setThreshold(threshold.beginValue);
    threshold.Play(setThreshold, this);
}

void OutlineLevelTargetComponent::RemoveOutline() {
    levelTarget->GetSkeletonAnimation()->materialOverride = nullptr;
    Tweens::Kill(this);
}

}  // namespace Inkvale
