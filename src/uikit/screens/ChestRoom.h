/*
 * Declares a chest-opening screen, the parts it is built from and the settings through which it
 * talks to its host. IChestRoomSettings is the boundary: rewards, money and keys are asked for
 * there, and key changes, claims and the hiding of the screen are passed back. ChestRoomSettings
 * answers it from plain fields and optional functions that the host fills in. UiScreenChestRoom
 * keeps the settings, a list of ChestItem objects and one KeysPanel, while each chest carries its
 * own ChestItemState and the panel its own key counts.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/base/Object.h"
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
class MoneyWidget;
class RewardedVideoAdvertisingButton;

// The methods are const, even those that report a change such as AddKeys, because the screen holds
// its settings through a pointer to const. An implementation therefore passes changes on to the
// host instead of storing them in itself.
class IChestRoomSettings : public IRewardedScreenSettings {
public:
    // Returned by reference, so the list must stay alive and in place for as long as a caller uses
    // it; RewardsPoolLists hands out a copy instead.
    virtual const std::vector<std::shared_ptr<Reward>>& CurrencyRewards() const = 0;
    virtual std::vector<std::string> RewardsPoolLists() const = 0;
    virtual int BestPrizeOpenIndex() const = 0;
    virtual std::shared_ptr<Reward> GetCurrencyForBestReward() const = 0;
    virtual int GetMoney() const = 0;
    virtual int GetKeys() const = 0;
    virtual void AddKeys(int amount) const = 0;
    virtual void OnClaimedCallback(const std::shared_ptr<Reward>& reward) const = 0;
    virtual void OnScreenHide() const = 0;
};

// The host assigns the public fields it needs and may leave the functions empty. Calling an empty
// std::function throws, so each one is tested first and has a neutral fallback: null, 0 or no
// action. With only getKeys set to return 2, GetKeys gives 2 and GetMoney gives 0.
class ChestRoomSettings final : public Object, public IChestRoomSettings {
public:
    const std::vector<std::shared_ptr<Reward>>& CurrencyRewards() const override { return currencyRewards; }
    std::vector<std::string> RewardsPoolLists() const override { return rewardsPoolLists; }
    int BestPrizeOpenIndex() const override { return bestPrizeOpenIndex; }
    // Null comes back both when no function is set and when the host's function itself returns
    // null, so a caller has to handle it.
    std::shared_ptr<Reward> GetCurrencyForBestReward() const override {
        return getCurrencyForBestReward ? getCurrencyForBestReward() : nullptr;
    }
    int GetMoney() const override { return getMoney ? getMoney() : 0; }
    // Asks the host on each call and caches nothing, so a value read before AddKeys can be out of
    // date after it.
    int GetKeys() const override { return getKeys ? getKeys() : 0; }
    // The amount goes through unchecked, zero and negative values included; the host's function
    // decides what it accepts.
    void AddKeys(int amount) const override {
        if (addKeys) addKeys(amount);
    }
    void OnClaimedCallback(const std::shared_ptr<Reward>& reward) const override {
        if (onClaimedCallback) onClaimedCallback(reward);
    }
    void OnScreenHide() const override {
        if (onScreenHide) onScreenHide();
    }
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }

    // CurrencyRewards exposes this very vector, so adding or removing entries while a caller walks
    // it would invalidate its iterators.
    std::vector<std::shared_ptr<Reward>> currencyRewards;
    std::vector<std::string> rewardsPoolLists;
    int bestPrizeOpenIndex = 0;
    std::function<std::shared_ptr<Reward>()> getCurrencyForBestReward;
    std::function<int()> getMoney;
    std::function<int()> getKeys;
    std::function<void(int)> addKeys;
    std::function<void(const std::shared_ptr<Reward>&)> onClaimedCallback;
    std::function<void()> onScreenHide;
    bool shouldSkipReservedReward = true;
    bool shouldReserveReward = true;
};

INKVALE_ENUM(ChestItemState, Closed = 0, Opening = 1, Opened = 2);

/// One chest of the room.
class ChestItem final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    void Initialize();
    void TurnOffButtonUntilAnimationEvent();
    // Takes a picture and a number instead of a Reward, so the caller has to work out both before
    // it opens the chest.
    void Open(Sprite* prize, Callback<> onAnimationOpened, int amount);

    ChestItemState State = ChestItemState::Closed;
    // True only between the two resting states: Closed and Opened both give false, so a false
    // result alone doesn't tell whether the chest can still be opened.
    bool IsOpening() const { return State == ChestItemState::Opening; }
    Button* GetButton() const { return button; }
    ChestAnimator* GetChestAnimator() const { return chestAnimator; }

private:
    void OnDestroy() override;

    Ref<ChestAnimator> chestAnimator;
    Ref<Image> prizeIcon;
    Ref<UiText> coinsAmount;
    Ref<Image> coinsImage;
    Ref<ParticleSystem> confetti;
    Ref<Button> button;
    Ref<Transform> prizeTransform;
    float prizeShowDuration = 1.0f;
};

/// A row of key icons that pop in and out.
class KeysPanel final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Show(int keysCount, Callback<> callback);
    void Hide(Callback<> callback);
    void Reset();
    void ResetKeys();
    // Spending a key and hiding the last icon are one step, so a change to TryHideLastKey also
    // changes what spending does and returns.
    bool TrySpendKey() { return TryHideLastKey(); }
    bool TryHideLastKey();
    int ActiveKeysCount() const { return activeKeysCount; }

private:
    void OnDestroy() override;
    Tween KeyScaleUpAnimation(int key);
    Tween KeyScaleDownAnimation(int key);

    Ref<Inkvale::CanvasGroup> canvasGroup;
    std::vector<Ref<Image>> keyIcons;
    std::vector<Ref<ParticleSystem>> keyEffects;
    Curve keysScaleUpCurve;
    float keysScaleUpDuration = 0.3f;
    Curve keysScaleDownCurve;
    float keysScaleDownDuration = 0.3f;
    float keysTimeOffset = 0.1f;
    Curve fadeInCurve;
    float fadeInDuration = 0.15f;
    Curve fadeOutCurve;
    float fadeOutDuration = 0.15f;
    // ActiveKeysCount returns this stored number and doesn't look at the icons, so code that shows
    // or hides a key must keep it in step.
    int activeKeysCount = 0;
    int currentKeysCount = 0;
};

/// Nine chests opened with keys: eight of the host's coins and one best prize. Out of keys, a video gives three more.
class UiScreenChestRoom final : public UiScreen {
public:
    static constexpr auto RewardsPoolSlot = "chest_room";
    static constexpr int MaxKeysValue = 3;
    // Three times MaxKeysValue: at one key a chest, three full sets of keys open the whole room.
    static constexpr int ChestsCount = 9;
    static constexpr auto InterstitialPlacement = "9ChestInterstitial";
    static constexpr auto RewardedPlacement = "9ChestsReward";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    virtual void UpdatePanels();
    virtual void OpenChest(int chestIndex);
    virtual void HideScreen();
    const std::vector<Ref<ChestItem>>& Chests() const { return chests; }
    int OpenedChests() const { return openedChests; }
    MoneyWidget* GetMoneyWidget() const { return moneyWidget; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Chest_OnClick(int chestIndex);
    void TryToShowInterstitialForKeys(int chestIndex);
    void CreatePopupUnlock(const IScreenSettings& unlock);
    void NoThanksButtonAppearance();
    void RewardVideoButton_OnSkipButtonClick();
    void RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);

    Ref<Inkvale::CanvasGroup> noThanksGroup;
    Ref<RewardedVideoAdvertisingButton> rewardVideoAdvertisingButton;
    Ref<SceneObject> buttonsRoot;
    Ref<Image> bestPrizeIcon;
    Ref<KeysPanel> keysPanel;
    Ref<ChestItem> chestItem;
    Ref<Transform> chestTransform;
    Ref<MoneyWidget> moneyWidget;
    Ref<UiText> bestPrizeCounter;
    float screenAutomaticHideDuration = 1.0f;
    float chestsAppearanceOffset = 0.1f;
    float noThanksDelay = 1.0f;
    float noThanksFadeDuration = 0.3f;
    SoundSettings openChestSoundSettings;
    SoundSettings keysShowSoundSettings;

    std::vector<Ref<ChestItem>> chests;
    int openedChests = 0;
    bool inInterstitialProgress = false;
    bool alreadyClosing = false;
    bool canBeClosed = false;
    // Shared pointers keep the rewards alive here even if the host drops its own list.
    std::vector<std::shared_ptr<Reward>> chestScreenItems;
    std::shared_ptr<Reward> bestPrize;
    // Pointer to const, which is why the calls back to the host are const methods.
    std::shared_ptr<const IChestRoomSettings> settings;
};

}  // namespace Inkvale::UiKit
