/*
 * Runs a chest screen that holds one gift, drawn from the rewards pool or, when the pool gives
 * none, asked of the host as currency. A successful video opens the chest, and a second later the
 * prize is revealed either in the unlock popup or on the screen's own reward panel. Both ways end
 * in the same claim handler, which marks an item received, tells the host and hides the screen; a
 * skip goes straight to hiding. Initialize must run first, as the later steps read the settings
 * and the reward it stores.
 */
#include "uikit/screens/SingleChest.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "uikit/animation/DynamicElement.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/ChestAnimator.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

// The reward, the settings, the received flag and the chest animator are left out, since they are
// made at run time and not authored.
void UiScreenSingleChest::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("rewardButton", rewardButton);
    visit("headerGiftText", headerGiftText);
    visit("giftClaimPanel", giftClaimPanel);
    visit("claimButton", claimButton);
    visit("giftImage", giftImage);
    visit("giftOpenConfetti", giftOpenConfetti);
    visit("chestParticleSystems", chestParticleSystems);
    visit("shineSystem", shineSystem);
    visit("rewardPanel", rewardPanel);
    visit("rewardIcon", rewardIcon);
    visit("rewardAmountText", rewardAmountText);
    visit("iconIdleAnimation", iconIdleAnimation);
    visit("chestModel", chestModel);
    visit("chestRoot", chestRoot);
    visit("shineScaleDelay", shineScaleDelay);
    visit("iconJumpCurve", iconJumpCurve);
    visit("iconFirstJumpOffset", iconFirstJumpOffset);
    visit("iconSecondJumpOffset", iconSecondJumpOffset);
    visit("iconFirstJumpDuration", iconFirstJumpDuration);
    visit("iconSecondJumpDuration", iconSecondJumpDuration);
    visit("iconJumpDelay", iconJumpDelay);
    visit("iconScaleDuration", iconScaleDuration);
    visit("openChestSoundSettings", openChestSoundSettings);
}

void UiScreenSingleChest::CheckContent() {
    UiScreen::CheckContent();
    if (!rewardButton || !claimButton || !headerGiftText || !rewardPanel || !rewardIcon || !rewardAmountText ||
        !chestModel || !chestRoot)
        throw ContentError("the single chest needs its buttons, header, reward panel and chest");
}

// The chest is built once and reused by later calls of Initialize. Its model may carry no
// ChestAnimator, so the uses of the pointer below are guarded.
void UiScreenSingleChest::Awake() {
    UiScreen::Awake();
    chestAnimator = Instantiate(chestModel.Get(), chestRoot)->GetComponentInChildren<ChestAnimator>();
}

// Can run again on the same screen, so it resets what an earlier showing left. Null settings are
// refused too, as the cast then yields null.
void UiScreenSingleChest::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    const auto* chest = dynamic_cast<const ISingleChestSettings*>(given);
    if (chest == nullptr) throw std::invalid_argument("The single chest needs ISingleChestSettings");
    settings = Share(chest);
    isReceived = false;
    // Stops a reveal still pending from an earlier showing, which would otherwise act on the new
    // reward.
    Tweens::Kill(this);
    currentReward = Reward::CreateFromPool(RewardsPoolSlot, settings->RewardPoolLists(),
                                           settings->ShouldSkipReservedReward(), settings->ShouldReserveReward());
    // The pool had nothing to give, so the host must supply a currency reward; a null one here is
    // an error, because the lines below read the reward unchecked.
    if (!currentReward) {
        currentReward = settings->GetCurrencyForReward();
        if (!currentReward) throw std::logic_error("The single chest has no gift: the host gives no currency reward");
        rewardAmountText->SetText(fmt::format("{}", currentReward->Amount));
    }
    // A single piece shows no number: an amount of 1 hides the label, and 50 shows it.
    rewardAmountText->sceneObject->SetActive(currentReward->Amount > 1);
    rewardPanel->SetActive(false);
    rewardButton->Initialize(settings->Placement());
    if (giftImage) giftImage->sprite = currentReward->Icon;
    rewardIcon->sprite = currentReward->Icon;
    // An item's name is a term of the texts; a name that is no term shows as it stands.
    const std::string name = Localization::Translate(settings->GiftName().value_or(currentReward->DisplayName));
    headerGiftText->SetText(Localization::HasTerm(GiftClaimTerm) ? Localization::Translate(GiftClaimTerm, name)
                                                                 : Format(GiftClaimText, name));
    if (chestAnimator) chestAnimator->Initialize();
    // Comes after the settings are stored, because SetState asks them about the unlock popup.
    SetState(State::AdsClaim);
}

// Shows at most one of the two buttons: the video button in AdsClaim, the claim button in Claim,
// and neither in other states. The claim panel stays hidden when the unlock popup is to present
// the prize.
void UiScreenSingleChest::SetState(State state) {
    rewardButton->sceneObject->SetActive(state == State::AdsClaim);
    claimButton->sceneObject->SetActive(state == State::Claim);
    if (giftClaimPanel) giftClaimPanel->SetActive(state != State::Gifts && !settings->ShouldUseUnlockPopup());
    if (state != State::Gifts && giftOpenConfetti) giftOpenConfetti->SetActive(true);
}

// A result other than success changes nothing, so the video button stays and the player can try
// again or skip.
void UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow(RewardedVideoShowingAdsState,
                                                                        AdActionResultType result, float) {
    if (result != AdActionResultType::Success) return;
    // Hidden at once, so that a second video can't be started during the second before the reveal.
    rewardButton->sceneObject->SetActive(false);
    if (chestAnimator) chestAnimator->Open();
    settings->OnGiftOpenStart();
    openChestSoundSettings.Play();
    // The id lets Tweens::Kill(this) cancel the reveal when the screen is initialized again or
    // destroyed.
    Tweens::DelayedCall(1.0f, {this, &UiScreenSingleChest::RevealPrize}).SetId(this);
}

void UiScreenSingleChest::RevealPrize() {
    for (ParticleSystem* effect : chestParticleSystems) {
        if (effect == nullptr) continue;
        effect->Clear(true);
        effect->Play(true);
    }
    // The popup takes the place of the reward panel and the claim button: its hiding calls the
    // claim handler, so the gift is claimed without a further press here.
    if (settings->ShouldUseUnlockPopup()) {
        PopupUnlockSettings unlock;
        unlock.rewardAmount = currentReward->Amount;
        unlock.rewardObject = currentReward->PreviewObject;
        // The icon is the fallback for a reward that has no preview object.
        if (!currentReward->PreviewObject) unlock.rewardSprite = currentReward->Icon;
        unlock.onScreenHide = {this, &UiScreenSingleChest::ClaimButton_OnClick};
        return CreatePopupUnlock(unlock);
    }
    rewardPanel->SetActive(true);
    Transform* icon = rewardIcon->transform;
    // Both jumps are measured from this resting place, so it is read before a tween moves the
    // icon.
    const Vector3 rest = icon->LocalPosition();
    icon->SetLocalScale(Vector3(0));
    Sequence sequence = Tweens::NewSequence().SetTarget(this);
    sequence.Insert(0, Tweens::Scale(icon, 1.0f, iconScaleDuration));
    // Rises for half the duration and returns in the other half, as the yoyo plays the move twice:
    // 0.4 seconds give 0.2 up and 0.2 down. Without keys in the curve the tween keeps its default
    // ease.
    const auto jump = [&](float offset, float duration) {
        Tween up = Tweens::LocalMove(icon, rest + Vector3(0, offset, 0), duration / 2).SetLoops(2, LoopType::Yoyo);
        return iconJumpCurve.Keys().empty() ? up : up.SetEase(iconJumpCurve);
    };
    sequence.Insert(iconJumpDelay, jump(iconFirstJumpOffset, iconFirstJumpDuration));
    // Starts as the first jump lands, so the two never move the icon at the same time.
    sequence.Insert(iconJumpDelay + iconFirstJumpDuration, jump(iconSecondJumpOffset, iconSecondJumpDuration));
    // The idle animation is started from a callback and not joined to the sequence, since its
    // endless loop would keep the sequence from completing and the claim button from appearing.
    sequence.AppendCallback({this, [this] {
                                 if (iconIdleAnimation)
                                     iconIdleAnimation->Animate(AnimationTargetValueType::Target).SetLoops(-1);
                             }});
    sequence.AppendInterval(shineScaleDelay);
    sequence.OnComplete({this, [this] { SetState(State::Claim); }});
}

// Reached from the claim button or from the hiding popup. Currency is not marked in the pool;
// crediting it is left to the host's callback.
void UiScreenSingleChest::ClaimButton_OnClick() {
    if (currentReward && currentReward->Type == RewardType::Content) {
        if (IRewardsPool* pool = RewardsPool::Service()) pool->MarkAsReceived(currentReward->Id);
    }
    settings->OnClaimedCallback(currentReward);
    // Must be set before hiding, because HideScreen passes it to the host.
    isReceived = true;
    HideScreen();
}

void UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick() {
    isReceived = false;
    HideScreen();
}

// The host is told even when there is no UI manager, and after the manager has been asked to hide
// the screen.
void UiScreenSingleChest::HideScreen() {
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    if (settings) settings->OnScreenHide(isReceived);
}

void UiScreenSingleChest::CreatePopupUnlock(const IScreenSettings& unlock) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &unlock);
}

void UiScreenSingleChest::OnEnable() {
    UiScreen::OnEnable();
    claimButton->OnClick.AddOnce(this, &UiScreenSingleChest::ClaimButton_OnClick);
    rewardButton->OnSkipButtonClick.AddOnce(this, &UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick);
    rewardButton->OnRewardedVideoButtonShow.AddOnce(
        this, &UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow);
    if (shineSystem) shineSystem->Play(true);
}

// Mirrors OnEnable, so a hidden screen doesn't react to its buttons.
void UiScreenSingleChest::OnDisable() {
    UiScreen::OnDisable();
    claimButton->OnClick.Remove(this, &UiScreenSingleChest::ClaimButton_OnClick);
    rewardButton->OnSkipButtonClick.Remove(this, &UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick);
    rewardButton->OnRewardedVideoButtonShow.Remove(this,
                                                   &UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow);
}

void UiScreenSingleChest::OnDestroy() {
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
