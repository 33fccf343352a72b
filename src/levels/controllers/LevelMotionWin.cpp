#include "levels/controllers/LevelMotionWin.h"

#include "core/settings/IngameData.h"
#include "levels/camera/IngameCamera.h"
#include "levels/settings/LevelWinMotionSettings.h"
#include "targets/components/MotionEffectLevelTargetComponent.h"

namespace Inkvale {

void LevelMotionWin::Initialize() {
    TimeUtility::Clear();
    MotionEffectLevelTargetComponent::OnShouldPlayEffect.Add(this, &LevelMotionWin::PlaySlowmotion);
}

void LevelMotionWin::Deinitialize() {
    IngameCamera::Instance()->ClearAll();
    TimeUtility::Clear();
    MotionEffectLevelTargetComponent::OnShouldPlayEffect.RemoveAll(this);
}

void LevelMotionWin::PlaySlowmotion() {
    TimeUtility::PlaySlowmoSequence(IngameData::Settings().levelWinMotionSettings->slowMotion, this,
                                    TimeUtility::Clear);
}

}  // namespace Inkvale
