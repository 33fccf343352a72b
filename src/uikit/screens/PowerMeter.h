/*
 * Declares the settings a host supplies, the hit counter, the two events and the screen classes of
 * the power meter. The screen and the meter do not call each other during a hit: the screen sends
 * PowerMeterOnHitStart, and PowerMeterOnHitFinish tells it that the reward can be shown. The base
 * screen holds the whole flow of buttons, popup and payout, while the derived screen adds the
 * concrete meter and takes the rewards from it.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/events/IEvent.h"
#include "foundation/events/IEventAggregator.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/rewards/Reward.h"
#include "uikit/screens/SoundSettings.h"

namespace Inkvale {
class Button;
class ISoundManager;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class MoneyWidget;
class PowerMeterController;
class RewardedVideoAdvertisingButton;

// What the host must answer for one showing. Slots passed to these methods count from 0: the pool
// lists are asked for slots 0 and 1, and the host's own rewards for slots 1 and 2.
class IPowerMeterSettings : public IAdvertisedScreenSettings, public IRewardedScreenSettings {
public:
    virtual std::shared_ptr<Reward> CurrencyReward() const = 0;
    virtual std::vector<std::string> GetRewardPoolListsSlot(int slot) const = 0;
    /// Null without a host reward.
    virtual std::shared_ptr<Reward> GetRewardForSlot(int slot) const = 0;
    virtual const Callback<>& OnScreenHide() const = 0;
    // Called when the unlock popup closes, once for each reward paid and before GetMoney is read
    // again.
    virtual void OnRewardGet(const std::shared_ptr<Reward>& reward) const = 0;
    virtual int GetMoney() const = 0;
};

// Settings assembled from plain values and functions. The std::function members may stay empty: a
// missing pool list gives an empty vector, a missing reward gives null, missing money gives 0, and
// a missing onRewardGet is skipped.
class PowerMeterSettings : public Object, public IPowerMeterSettings {
public:
    std::shared_ptr<Reward> CurrencyReward() const override { return currencyReward; }
    std::vector<std::string> GetRewardPoolListsSlot(int slot) const override {
        return getRewardPoolListsSlot ? getRewardPoolListsSlot(slot) : std::vector<std::string>();
    }
    std::shared_ptr<Reward> GetRewardForSlot(int slot) const override {
        return getRewardForSlot ? getRewardForSlot(slot) : nullptr;
    }
    const Callback<>& OnScreenHide() const override { return onScreenHide; }
    void OnRewardGet(const std::shared_ptr<Reward>& reward) const override {
        if (onRewardGet) onRewardGet(reward);
    }
    int GetMoney() const override { return getMoney ? getMoney() : 0; }
    std::string Placement() const override { return placement; }
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }

    std::shared_ptr<Reward> currencyReward;
    std::function<std::vector<std::string>(int)> getRewardPoolListsSlot;
    std::function<std::shared_ptr<Reward>(int)> getRewardForSlot;
    Callback<> onScreenHide;
    std::function<void(const std::shared_ptr<Reward>&)> onRewardGet;
    std::function<int()> getMoney;
    std::string placement = "PowerMeterReward";
    bool shouldSkipReservedReward = false;
    // Both reserve flags are handed to the pool for each of its two draws.
    bool shouldReserveReward = true;
};

/// Counts the hits of one showing of the power meter.
class PowerMeterService final : public Object {
public:
    int MaxHits() const { return maxHits; }
    int Hits() const { return hits; }
    // hits runs from 0 to maxHits, and equality means that none is left.
    virtual bool CanHit() const { return hits < maxHits; }
    virtual void Reset() { hits = 0; }
    virtual bool TryHit();

private:
    // The screen and the meter also test for a third hit by the literal 3, so changing this number
    // alone does not add a level.
    int maxHits = 3;
    int hits = 0;
};

// hitCount includes the hit being announced: the first hit sends 1, not 0. Receivers subtract 1 to
// index rewards or states.
struct PowerMeterOnHitStart : IEvent {
    int hitCount = 0;
};

// Carries the same count as the start event of that hit, and is sent once the slot clip has ended
// or when there is no such clip.
struct PowerMeterOnHitFinish : IEvent {
    int hitCount = 0;
};

/// The rewards of the three levels: the host's currency, then two items of the pool, else the host's.
std::vector<std::shared_ptr<Reward>> BuildPowerMeterRewards(const IPowerMeterSettings& settings);

/// Three hits, each a level further and paying its level's reward: the first free, the others for a video each.
class PowerMeterScreenBase : public UiScreen {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    virtual void UpdateUi(int hits);
    virtual void ShowButtons(int hits);
    virtual void HideButtons();
    using UiScreen::Hide;
    // Declaring this overload would hide those of UiScreen, hence the using line above it.
    virtual void Hide();
    // 0 before Initialize has made the service.
    int Hits() const { return powerMeterService ? powerMeterService->Hits() : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void PlayHitSound(int index);
    virtual std::shared_ptr<Reward> GetRewardItem(int index);
    virtual void SuperHitRewardedButton_OnSkipButtonClick() { Leave(); }
    virtual void MegaHitRewardedButton_OnSkipButtonClick() { Leave(); }
    virtual void CloseButton_OnClick() { Leave(); }
    virtual void FreeHitButton_OnClick() { Hit(); }
    virtual void SuperHitRewardedButton_OnRewardedVideoButtonShow(AdActionResultType result);
    virtual void MegaHitRewardedButton_OnRewardedVideoButtonShow(AdActionResultType result);
    virtual void PowerMeter_OnHitStart(const PowerMeterOnHitStart& notice);
    virtual void PowerMeter_OnHitFinish(const PowerMeterOnHitFinish& notice);
    virtual void CreatePopupUnlock(const IScreenSettings& settings);
    virtual void RewardTicketsPanel_OnPrepareClose();
    ISoundManager* SoundManager();

    Ref<MoneyWidget> moneyCounter;
    Ref<RewardedVideoAdvertisingButton> superHitRewardedButton;
    Ref<RewardedVideoAdvertisingButton> megaHitRewardedButton;
    // Shared with the meter, which reads the count but leaves raising it to Hit.
    std::shared_ptr<PowerMeterService> powerMeterService;
    std::shared_ptr<const IPowerMeterSettings> powerMeterSettings;

private:
    void Hit();
    void Leave();

    Ref<Button> closeButton;
    Ref<Button> freeHitButton;
    // One entry per hit in order, with index 0 for the first hit.
    std::vector<SoundSettings> hitSoundSettings;
    // Seconds before the sound of the same index; a hit beyond the end of the list plays without
    // delay.
    std::vector<float> hitSoundDelays;
    ISubscriptionToken onHitStartToken;
    ISubscriptionToken onHitFinishToken;
    // Cache filled by SoundManager(), which should be called instead of reading this.
    Ref<Object> soundManager;
};

/// The power meter with its flat skeletal meter.
class PowerMeterScreen final : public PowerMeterScreenBase {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

private:
    std::shared_ptr<Reward> GetRewardItem(int index) override;

    Ref<PowerMeterController> powerMeterController;
};

}  // namespace Inkvale::UiKit
