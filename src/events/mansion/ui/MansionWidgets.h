/*
 * Declares the two mansion widgets that hand out rewards: the hammer offer and the income of a
 * room. Owners initialize a widget, connect its buttons separately, and listen to
 * OnShouldReceiveReward, which carries the reward to grant. TryFindReward then gives the screen
 * position from which that reward can be shown flying. The income widget keeps the real claimable
 * amount apart from the progress it displays, because the two differ while a claim is animated.
 */
#pragma once

#include <memory>

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/AdActionResultType.h"
#include "presentation/hud/UiCurrencyData.h"

namespace Inkvale {

class Button;
class CurrencyReward;
class Image;
class MansionRewardPackSettings;
class RealtimeTimer;
class RewardData;
class RewardedVideoButton;
class UiText;

/// Hammers for gems, or for a video that then rests a while.
class UiMansionHammerPropose final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    // Carries the pack object from the settings itself; TryFindReward recognises it only by that
    // pointer.
    Event<std::shared_ptr<RewardData>> OnShouldReceiveReward;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;
    void InitializeButtons();
    void DeinitializeButtons();
    void SetEnabled(bool isEnabled);
    void RefreshVisual();
    bool TryFindReward(const RewardData* reward, Vector3& position) const;

    static float TimerCooldown();

private:
    void Update() override;
    void AdsButton_OnVideoShowEnded(AdActionResultType result);
    void CurrencyButton_OnClick();

    Ref<SceneObject> root;
    Ref<Button> currencyButton;
    Ref<UiText> currencyButtonPriceText;
    UiCurrencyData forCurrencyData;
    UiCurrencyData forVideoData;
    Ref<RewardedVideoButton> adsButton;
    Ref<SceneObject> disabledRewardedVideoRoot;
    Ref<UiText> timerText;

    Ref<MansionRewardPackSettings> settings;
    // Null until Initialize, which makes a new one each time.
    std::shared_ptr<RealtimeTimer> refreshTimer;
    FlexibleUiTimerTimeConverter converter;
    bool isInitialized = false;
};

/// One look of the income's claim button.
struct RewardButtonInfo {
    void Fields(FieldVisitor& visit);
    void Enable();
    void Disable();

    Ref<UiText> rewardCountText;
    Ref<SceneObject> root;
    Ref<Image> progressBarImage;
};

/// The income of a completed room, which fills up over the room's period and is claimed in part or whole.
class UiMansionRewardPropose final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    // A claim raises this first, then the reward, and OnClaimEnd once the bar has drained. Both
    // carry the claimed room, which need not be the one shown by then.
    Event<int> OnClaimStart;
    Event<int> OnClaimEnd;
    Event<std::shared_ptr<RewardData>> OnShouldReceiveReward;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;
    void InitializeButtons();
    void DeinitializeButtons();
    void SetEnabled(bool isEnabled);
    void SetupRoom(int index);
    void Refresh() { RefreshReward(); }
    void RefreshReward();
    bool TryFindReward(const RewardData* reward, Vector3& position) const;

    int RoomIndex() const { return roomIndex; }
    bool CanClaim() const { return canClaim; }
    float RewardProgress() const { return rewardProgress; }
    int RewardCountPerHour() const { return rewardCountPerHour; }
    // Gives the live object, not a snapshot: its value changes with each full refresh. Null before
    // the first Initialize.
    const std::shared_ptr<CurrencyReward>& ClaimableReward() const { return currencyReward; }

private:
    void ClaimButton_OnClick();
    void SetProgress(float progress);
    void SwitchLook(RewardButtonInfo* look);

    Ref<SceneObject> root;
    Ref<Button> claimButton;
    Ref<Transform> currencyRewardRoot;
    Ref<UiText> perHourRewardCountText;
    Ref<SceneObject> perHourRewardCountTextRoot;
    RewardButtonInfo availableRewardButtonInfo;
    RewardButtonInfo unavailableRewardButtonInfo;
    // Serves as a template; each claim plays a copy that begins at the current progress.
    FactorAnimation progressBarAnimation;

    std::optional<LoopedInvokeTimer> loopedInvokeTimer;
    // What can be claimed now, while currencyRewardMax is what the full period yields. They must
    // stay separate objects.
    std::shared_ptr<CurrencyReward> currencyReward;
    std::shared_ptr<CurrencyReward> currencyRewardMax;
    // Points at one of the two looks stored in this widget, or is null when none is selected, so
    // it must not outlive them.
    RewardButtonInfo* currentRewardButtonInfo = nullptr;
    int roomIndex = 0;
    bool canClaim = false;
    // False from an accepted claim until its drain ends; it locks the button handler and keeps
    // refreshes from moving the bar.
    bool wasClaimingApplied = true;
    // The displayed share, from 0 to 1. During a drain it lags behind the real income, so it does
    // not tell how much can be claimed.
    float rewardProgress = 0.0f;
    int valueToDisplay = 0;
    int rewardCountPerHour = 0;
};

}  // namespace Inkvale
