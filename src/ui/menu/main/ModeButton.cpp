/*
 * Draws a mode's button from the player's saved progress and passes its clicks on to the owner.
 * The look depends on whether the mode is open and on the forced lock, which the owner sets to
 * hold back a mode that has just opened. PlayUnlockAnimation then starts the animation, whose clip
 * calls PlayUnlockFx to lift that lock.
 */
#include "ui/menu/main/ModeButton.h"

#include "core/keys/EffectKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/player/PlayerModesData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void ModeButton::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("root", root);
    visit("scaleRoot", scaleRoot);
    visit("playButton", playButton);
    visit("mode", mode);
    visit("enabledObjects", enabledObjects);
    visit("disabledObjects", disabledObjects);
    visit("unlockAmountText", unlockAmountText);
    visit("unlockImage", unlockImage);
    visit("unlockShadowImage", unlockShadowImage);
    visit("levelAmountText", levelAmountText);
    visit("uiPlankNameText", uiPlankNameText);
    visit("isForceLocked", isForceLocked);
}

void ModeButton::ClipMethods(ClipCall& call) {
    // The clip finds the method by this string, so it has to stay the same as the name used in the
    // clip.
    call.Offer("PlayUnlockFx", this, &ModeButton::PlayUnlockFx);
}

void ModeButton::Initialize() {
    GetComponent<Animator>()->SetTrigger(IdleTrigger);
    playButton->OnClick.AddOnce(this, &ModeButton::PlayButton_OnClick);
    RefreshVisual();
}

void ModeButton::Deinitialize() {
    playButton->OnClick.RemoveAll(this);
}

// Can be called at any time, as it works everything out again. A mode that is excluded from
// loading keeps the look it has.
void ModeButton::RefreshVisual() {
    if (GameModeExtension::IsExcludedFromLoad(mode)) return;

    const PlayerModesData& modes = *GameServices::Instance()->PlayerStatisticService()->ModesData();
    const bool isOpen = modes.IsModeOpen(mode);
    const bool isPlayable = isOpen && !isForceLocked;
    CommonUtility::SetObjectsActive(enabledObjects, isPlayable);
    CommonUtility::SetObjectsActive(disabledObjects, !isPlayable);
    // Level indices start at zero, so index 0 is shown as 1.
    if (levelAmountText) levelAmountText->SetText(std::to_string(GameModeExtension::GetCurrentLevelIndex(mode) + 1));

    // The next locked mode shows a half-filled lock and 50%, and an open mode under the forced
    // lock a full one and 100%. For the others the fill is 0 and the text is hidden.
    const bool showsUnlock = mode == modes.NextLockedMode() || (isOpen && isForceLocked);
    const float fill = isOpen ? 1.0f : 0.5f;
    for (Image* image : {unlockImage, unlockShadowImage}) {
        if (image != nullptr) image->fillAmount = showsUnlock ? fill : 0.0f;
    }
    if (!unlockAmountText) return;
    unlockAmountText->SetText(CommonUtility::ToStringPercents(fill) + "%");
    unlockAmountText->sceneObject->SetActive(showsUnlock);
}

void ModeButton::SetButtonEnabled(bool enable) {
    playButton->SetInteractable(enable);
}

void ModeButton::SetButtonLocked(bool locked) {
    isForceLocked = locked;
    RefreshVisual();
}

void ModeButton::PlayUnlockAnimation() {
    GetComponent<Animator>()->SetTrigger(UnlockModeTrigger);
}

void ModeButton::PlayUnlockFx() {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMenuNewModeOpen, {}, {}, scaleRoot, TransformMode::Local,
                                              MonitorEffectType::LevelUnload);
    SetButtonLocked(false);
}

}  // namespace Inkvale
