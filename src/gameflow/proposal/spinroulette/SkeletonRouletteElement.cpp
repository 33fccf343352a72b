/*
 * Draws one wheel segment and runs its win effect. SetupReward only stores the reward;
 * RefreshVisual must follow to pick the visual of its type and fill in text and icons.
 * ShowWinEffect starts the effect, HideWinEffect fades it and ends in StopWinEffect, and
 * Deinitialize kills the tweens tied to this object, also on destruction.
 */
#include "gameflow/proposal/spinroulette/SkeletonRouletteElement.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"

namespace Inkvale {

namespace {

// An unset reference is skipped, so a visual can leave out parts it does not use, such as a
// claimed root for currency.
void SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void SetIcon(const Ref<Image>& image, Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Fits the image to the new sprite; otherwise it would keep the size set for the previous one.
    image->SetNativeSize();
}

}  // namespace

void SkeletonRouletteElement::RewardVisual::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("root", root);
    visit("activeIcon", activeIcon);
    visit("claimedIcon", claimedIcon);
    visit("textInfo", textInfo);
    visit("availableRoot", availableRoot);
    visit("claimedRoot", claimedRoot);
}

void SkeletonRouletteElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("back", back);
    visit("rewardVisuals", rewardVisuals);
    visit("idleRewardEffect", idleRewardEffect);
    visit("idleRewardEffectWorldRoot", idleRewardEffectWorldRoot);
    visit("idleRewardFadeAnimation", idleRewardFadeAnimation);
    visit("iconCurrencyTransform", iconCurrencyTransform);
}

void SkeletonRouletteElement::RefreshVisual(const SpinRouletteSettings& settings) {
    if (!rewardData) {
        for (const RewardVisual& visual : rewardVisuals) SetActive(visual.root, false);
        return;
    }
    const RewardType type = rewardData->Type();
    for (const RewardVisual& visual : rewardVisuals) SetActive(visual.root, visual.type == type);
    // Only the first visual of the type gets its contents, while the loop above shows every match,
    // so the list should hold one per type.
    const auto visual = std::ranges::find(rewardVisuals, type, &RewardVisual::type);
    if (visual == rewardVisuals.end()) return;

    std::string text;
    Ref<Sprite> active;
    Ref<Sprite> claimed;
    bool isAvailable = false;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(rewardData.get())) {
        text = currency->UiRewardText();
        active = settings.FindCurrencyIcon(currency->currencyType, currency->value);
        // Currency cannot be owned, so it always shows as available and its claimed icon stays
        // null.
        isAvailable = true;
    } else if (const auto* outfit = dynamic_cast<const ShooterSkinReward*>(rewardData.get())) {
        active = settings.FindShooterSkinActiveIcon(outfit->skinType);
        claimed = settings.FindShooterSkinClaimedIcon(outfit->skinType);
        isAvailable = outfit->IsAvailableForRewardPack();
    } else if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(rewardData.get())) {
        active = settings.FindWeaponSkinActiveIcon(weapon->skinType);
        claimed = settings.FindWeaponSkinClaimedIcon(weapon->skinType);
        isAvailable = weapon->IsAvailableForRewardPack();
    } else {
        CustomDebug::LogFormat("Not implemented logic for {0}", type);
    }

    SetActive(visual->availableRoot, isAvailable);
    // The two roots are opposites, so a skin that the pack can no longer give swaps the whole
    // look, not just the icon.
    SetActive(visual->claimedRoot, !isAvailable);
    if (visual->textInfo) visual->textInfo->SetText(text);
    SetIcon(visual->activeIcon, active);
    SetIcon(visual->claimedIcon, claimed);
}

void SkeletonRouletteElement::ShowWinEffect() {
    idleRewardEffect.CreateAndPlayEffect();
    idleRewardEffect.SetParent(idleRewardEffectWorldRoot);
    // An earlier fade may have left the alpha low, so it is set back to full.
    idleRewardEffect.SetAlpha(1.0f);
}

void SkeletonRouletteElement::HideWinEffect() {
    if (!idleRewardEffect.IsCreated()) return;
    // IsWinEffectShown stays true during the fade, as the effect is stopped only in the end
    // callback.
    idleRewardFadeAnimation.Play({this, [this](float alpha) { idleRewardEffect.SetAlpha(alpha); }}, this,
                                 {this, &SkeletonRouletteElement::StopWinEffect});
}

void SkeletonRouletteElement::StopWinEffect() {
    idleRewardEffect.StopEffect();
}

void SkeletonRouletteElement::SetBackColor(Color color) {
    if (back) back->color = color;
}

void SkeletonRouletteElement::Deinitialize() {
    // The fade calls back into this object, so it must end before the object does.
    Tweens::Kill(this);
}

}  // namespace Inkvale
