/*
 * Declares the chest screen and the settings through which a host drives it. The screen sees the
 * host just through the abstract interface: it asks for pool lists and a fallback currency while
 * it initializes, and reports back as the chest opens, as the gift is claimed and as the screen
 * hides. A ready implementation forwards these calls to optional functions.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Object.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/rewards/Reward.h"
#include "uikit/screens/SoundSettings.h"

namespace Inkvale {
class Button;
class Image;
class ParticleSystem;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class ChestAnimator;
class DynamicElement;
class RewardedVideoButton;

// The calls are const because the screen keeps its settings as a pointer to const; a host that
// must change its state does so behind them.
class ISingleChestSettings : public IAdvertisedScreenSettings, public IRewardedScreenSettings {
public:
    virtual bool ShouldUseUnlockPopup() const = 0;
    virtual std::vector<std::string> RewardPoolLists() const = 0;
    /// Unset: the gift's own name.
    virtual const std::optional<std::string>& GiftName() const = 0;
    // Asked when the pool yields no reward; null then makes Initialize throw.
    virtual std::shared_ptr<Reward> GetCurrencyForReward() const = 0;
    // Runs before OnScreenHide, and not at all when the player skips.
    virtual void OnClaimedCallback(const std::shared_ptr<Reward>& reward) const = 0;
    // True after a claim, false after a skip.
    virtual void OnScreenHide(bool isReceived) const = 0;
    // Runs once the video has succeeded, about a second before the prize is revealed.
    virtual void OnGiftOpenStart() const = 0;
};

// Functions left empty are skipped. With no getCurrencyForReward the pool has to supply the gift,
// or the screen can't be initialized.
class SingleChestSettings final : public Object, public ISingleChestSettings {
public:
    bool ShouldUseUnlockPopup() const override { return shouldUseUnlockPopup; }
    std::vector<std::string> RewardPoolLists() const override { return rewardPoolLists; }
    const std::optional<std::string>& GiftName() const override { return giftName; }
    std::shared_ptr<Reward> GetCurrencyForReward() const override {
        return getCurrencyForReward ? getCurrencyForReward() : nullptr;
    }
    void OnClaimedCallback(const std::shared_ptr<Reward>& reward) const override {
        if (onClaimedCallback) onClaimedCallback(reward);
    }
    void OnScreenHide(bool isReceived) const override {
        if (onScreenHide) onScreenHide(isReceived);
    }
    void OnGiftOpenStart() const override {
        if (onGiftOpenStart) onGiftOpenStart();
    }
    std::string Placement() const override { return "SingleChestReward"; }
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }

    bool shouldUseUnlockPopup = false;
    std::vector<std::string> rewardPoolLists;
    std::optional<std::string> giftName;
    std::function<std::shared_ptr<Reward>()> getCurrencyForReward;
    std::function<void(const std::shared_ptr<Reward>&)> onClaimedCallback;
    std::function<void(bool)> onScreenHide;
    std::function<void()> onGiftOpenStart;
    bool shouldSkipReservedReward = false;
    bool shouldReserveReward = true;
};

/// One gift in a closed chest, opened by a video; a skip leaves it for the next time.
class UiScreenSingleChest final : public UiScreen {
public:
    static constexpr auto RewardsPoolSlot = "single_chest";
    /// The header, in the language's words when its texts have the term, else in these.
    static constexpr auto GiftClaimText = "NEW {0}!";
    static constexpr auto GiftClaimTerm = "loc_kit_gift_claim";
    // Initialize enters AdsClaim, and the end of the reveal on the reward panel enters Claim. The
    // popup's way never reaches Claim.
    INKVALE_MEMBER_ENUM(State, None = 0, Gifts = 1, AdsClaim = 2, Claim = 3);

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    // Needs the settings, so it can't be called before Initialize has stored them.
    virtual void SetState(State state);
    virtual void HideScreen();
    // Null until the first Initialize; afterwards it keeps the last gift, even once that is
    // claimed.
    const std::shared_ptr<Reward>& CurrentReward() const { return currentReward; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ClaimButton_OnClick();
    void RewardedVideoButton_OnSkipButtonClick();
    void RewardedVideoButton_OnRewardedVideoButtonShow(RewardedVideoShowingAdsState state, AdActionResultType result,
                                                       float reward);
    void CreatePopupUnlock(const IScreenSettings& unlock);
    void RevealPrize();

    Ref<RewardedVideoButton> rewardButton;
    Ref<UiText> headerGiftText;
    Ref<SceneObject> giftClaimPanel;
    Ref<Button> claimButton;
    Ref<Image> giftImage;
    Ref<SceneObject> giftOpenConfetti;
    std::vector<Ref<ParticleSystem>> chestParticleSystems;
    Ref<ParticleSystem> shineSystem;
    Ref<SceneObject> rewardPanel;
    Ref<Image> rewardIcon;
    Ref<UiText> rewardAmountText;
    Ref<DynamicElement> iconIdleAnimation;
    Ref<SceneObject> chestModel;
    Ref<Transform> chestRoot;
    // A pause between the end of the jumps and the claim button, in seconds.
    float shineScaleDelay = 0;
    // Eases both jumps when it has keys.
    Curve iconJumpCurve;
    // With the defaults the icon has grown by 0.1 seconds, jumps 100 up and back from 0.1 to 0.5,
    // then 50 from 0.5 to 0.9. With no further delay the claim button appears at 0.9.
    float iconFirstJumpOffset = 100;
    float iconSecondJumpOffset = 50;
    float iconFirstJumpDuration = 0.4f;
    float iconSecondJumpDuration = 0.4f;
    float iconJumpDelay = 0.1f;
    float iconScaleDuration = 0.1f;
    SoundSettings openChestSoundSettings;

    // Set by a claim and cleared by Initialize or a skip; it is what the host receives as the
    // screen hides.
    bool isReceived = false;
    // Found in the chest instance that Awake creates, not in the chestModel template.
    Ref<ChestAnimator> chestAnimator;
    std::shared_ptr<Reward> currentReward;
    std::shared_ptr<const ISingleChestSettings> settings;
};

}  // namespace Inkvale::UiKit
