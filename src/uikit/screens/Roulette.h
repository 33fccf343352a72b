#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/flow/FlowKitBuilder.h"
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

class MoneyWidget;
class SingleRewardedVideoButton;

/// One segment of the wheel: its chance and what it holds. A content reward that was won is no longer active.
struct RouletteRewardContainer {
    explicit RouletteRewardContainer(int weight = 0) : weight(weight) {}

    int weight = 0;
    std::shared_ptr<Reward> reward;
    bool isActive = true;
};

class IRouletteSettings : public IAdvertisedScreenSettings {
public:
    /// One per segment, in wheel order; only the weights count.
    virtual const std::vector<RouletteRewardContainer>& RouletteRewardContainers() const = 0;
    virtual TimeSpan RouletteUpdateInterval() const = 0;
    virtual std::vector<std::string> GetRewardPoolListsSlot(int slot) const = 0;
    virtual std::shared_ptr<Reward> GetRewardForSlot(int segment) const = 0;
    virtual int GetCurrency() const = 0;
    /// The host grants the reward here.
    virtual void OnRewardClaimed(const std::shared_ptr<Reward>& reward) const = 0;
    virtual void OnScreenHide() const = 0;
    virtual bool IsRewardOrderReserved() const = 0;
    virtual std::vector<int> GetRewardOrder(const std::vector<std::shared_ptr<Reward>>& rewards) const = 0;
};

class RouletteSettings final : public Object, public IRouletteSettings, public IRouletteAvailability {
public:
    const std::vector<RouletteRewardContainer>& RouletteRewardContainers() const override {
        return rouletteRewardContainers;
    }
    TimeSpan RouletteUpdateInterval() const override { return rouletteUpdateInterval; }
    std::vector<std::string> GetRewardPoolListsSlot(int slot) const override {
        return getRewardPoolListsSlot ? getRewardPoolListsSlot(slot) : std::vector<std::string>{};
    }
    std::shared_ptr<Reward> GetRewardForSlot(int segment) const override {
        return getRewardForSlot ? getRewardForSlot(segment) : nullptr;
    }
    int GetCurrency() const override { return getCurrency ? getCurrency() : 0; }
    void OnRewardClaimed(const std::shared_ptr<Reward>& reward) const override {
        if (onRewardClaimed) onRewardClaimed(reward);
    }
    void OnScreenHide() const override {
        if (onScreenHide) onScreenHide();
    }
    std::string Placement() const override { return "RouletteReward"; }
    bool IsRewardOrderReserved() const override { return isRewardOrderReserved; }
    std::vector<int> GetRewardOrder(const std::vector<std::shared_ptr<Reward>>& rewards) const override {
        return getRewardOrder ? getRewardOrder(rewards) : std::vector<int>{};
    }
    bool IsRouletteAvailable() const override;

    std::vector<RouletteRewardContainer> rouletteRewardContainers;
    TimeSpan rouletteUpdateInterval;
    std::function<std::vector<std::string>(int)> getRewardPoolListsSlot;
    std::function<std::shared_ptr<Reward>(int)> getRewardForSlot;
    /// The screen does not use it.
    std::function<Ref<Sprite>(const std::shared_ptr<Reward>&)> getInactiveIcon;
    std::function<int()> getCurrency;
    std::function<void(const std::shared_ptr<Reward>&)> onRewardClaimed;
    std::function<void()> onScreenHide;
    bool isRewardOrderReserved = false;
    std::function<std::vector<int>(const std::vector<std::shared_ptr<Reward>>&)> getRewardOrder;
};

/// How the wheel turns, and the draw by weight.
class RouletteData final : public Asset {
public:
    RouletteData();
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// Throws std::logic_error "Randomized reward is NULL in ..." when nothing can win.
    RouletteRewardContainer* GetRandomSpinReward(std::vector<RouletteRewardContainer*>& candidates);
    float AngleForSegment(int index) const;
    Color FindSegmentColor(int index) const;

    std::vector<Color> alternationSegmentColors;
    float anglesLimitForSegment = 45;
    int additionalRoundsForSpin = 5;
    float rotateDuration = 4;
    Curve spinCurve;
    RandomGenerator randomizer;
};

/// What the roulette keeps between runs, but for the win of a spin (`RouletteHeldWin`). Nothing here commits the store.
struct RouletteService {
    static constexpr int DaysToUpdateRouletteTimer = 7;
    static constexpr auto TimeKey = "roulette_time";
    static constexpr auto FreeSpinKey = "roulette_free_spin";
    static constexpr auto ShouldUpdateRewardsKey = "should_update_rewards";
    static constexpr auto SpinsCountKey = "spins_count";
    static constexpr auto SpinsOrderKey = "spins_order";

    static DateTime RouletteStartTime();
    /// Also marks the wheel for rebuilding and grants a free spin.
    static void SetRouletteStartTime(DateTime value);
    static bool IsFreeSpinAvailable();
    static void SetIsFreeSpinAvailable(bool value);
    static bool ShouldUpdateRewards();
    static void SetShouldUpdateRewards(bool value);
    static int SpinsCount();
    static void SetSpinsCount(int value);
    static std::vector<int> SpinsOrder();
    static void SetSpinsOrder(const std::vector<int>& value);

    /// Negative once the period is over; never more than the interval.
    static TimeSpan TimeLeft(TimeSpan interval);
    static bool IsRouletteAvailable(TimeSpan interval);
    static bool IsRouletteAvailable(const IScreenSettings* settings);
    /// Moves the start past the periods that are over. With no interval, each opening starts a period.
    static void UpdateTimerStartTime(TimeSpan interval);

private:
    /// The stored start, moved to now where the clock stands before it.
    static DateTime PeriodStart();
};

struct RouletteUtil {
    /// Whole total hours, minutes and seconds; zeros for a span of 0 or less.
    static std::string ToTotalHHMMSS(TimeSpan span, std::string_view mask);
    static void SetObjectActive(SceneObject* object, bool isActive);
};

/// One segment's look.
class RouletteElement final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    RouletteRewardContainer* Container() const { return container; }
    void Initialize(RouletteRewardContainer* value);
    void RefreshVisual();
    void ShowWinEffect();
    void HideWinEffect();
    void SetBackColor(Color color);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> root;
    Ref<Image> backImage;
    Ref<Image> activeIcon;
    Ref<Image> claimedIcon;
    Ref<UiText> textInfo;
    Ref<SceneObject> availableRoot;
    Ref<SceneObject> claimedRoot;
    Ref<ParticleSystem> idleRewardEffect;
    RouletteRewardContainer* container = nullptr;
};

/// A wheel with a free spin per period and more for videos. Content segments are won once, currency again and again.
class RouletteScreen final : public UiScreen {
public:
    static constexpr auto RewardsJsonKey = "roulette_rewards_json";
    static constexpr auto RewardsPoolMetaPrefix = "roulette_";
    static constexpr auto TimerMask = "{:02}:{:02}:{:02}";

    struct RouletteRewardData {
        void Fields(FieldVisitor& visit);
        std::string id;
        bool isActive = true;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    /// Throws unless the settings are an `IRouletteSettings`.
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    const std::vector<RouletteRewardContainer>& CurrentRewards() const { return currentRewards; }
    bool IsInIdle() const { return isInIdle; }
    /// The wheel order: currency and content alternate, each by ascending amount, the longer kind ends it.
    static std::vector<RouletteRewardContainer> ArrangeWheel(std::vector<RouletteRewardContainer> rewards);

    virtual void Spin();
    virtual void Hide();

private:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetReward(std::vector<RouletteRewardContainer> rewards);
    void RefreshVisual();
    void HideSpinButtons();
    void RefreshSpinButtons();
    void ApplyRewards(int index);
    void CreatePopupUnlock(const IScreenSettings& unlock);
    void PlaySpinAnimation(float angle, float duration, int winner);
    void PlaySpinEffect(float duration);
    void RefreshRouletteItems();
    void SetUpdateTimer();
    void CloseButton_OnClicked();
    void RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);
    void FreeSpinButton_OnClicked();
    std::vector<RouletteRewardContainer> GetRouletteRewards(bool refresh);
    void SaveRewards();
    std::vector<RouletteRewardContainer> LoadRewards();
    void DisposeSpinSound();

    Ref<Transform> rotateTransform;
    Ref<ParticleSystem> spinEffect;
    Ref<RouletteData> rouletteData;
    Ref<MoneyWidget> moneyWidget;
    Ref<SceneObject> reloadTimer;
    Ref<UiText> timeForNextRefreshText;
    Ref<Button> closeButton;
    Ref<SingleRewardedVideoButton> rewardedVideoButton;
    Ref<Button> freeSpinButton;
    std::vector<Ref<RouletteElement>> elements;
    SoundSettings spinSound;
    SoundSettings screenEnterSound;
    SoundSettings rewardGetSound;
    SoundSettings flyingCollectSound;

    std::vector<RouletteRewardContainer> currentRewards;
    int lastWinElement = -1;
    bool shouldUpdateRoulette = false;
    bool canUpdateTimer = false;
    bool isInIdle = true;
    Guid spinSoundWrapper;
    std::shared_ptr<const IRouletteSettings> settings;
};

}  // namespace Inkvale::UiKit
