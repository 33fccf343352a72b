/*
 * Declares a shop screen that offers three rewards, the settings through which a host drives it,
 * and the small scene that goes with it. The host supplies reward records and callbacks for money,
 * reward lookup and open or close notices, and the screen base keeps a shared pointer to those
 * settings. A slot works on one reward record through a bare pointer and reaches the player's
 * money only through the two callbacks it is given. The currency itself therefore stays with the
 * host, and the types here hold no balance of their own.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/rewards/Reward.h"

namespace Inkvale {
// These types are held here only through Ref, or passed as pointers, so their names are enough.
// Code that calls into them needs their own headers.
class Animator;
class Button;
class CanvasGroup;
class Image;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class MoneyWidget;
class RewardedVideoAdvertisingButton;

// A default record costs 0, is not for a video and has no reward, so code that reads one must
// allow for a null reward. The reward is shared, so the host and the shop can hold it at the same
// time.
struct ThreeItemShopRewardInfo {
    int price = 0;
    bool isAds = false;
    std::shared_ptr<Reward> reward;
};

// The whole interface is const, including calls with effects such as SpendMoney, because the
// screen holds its settings as const. Whatever those calls change belongs to the host.
class IThreeItemShopScreenSettings : public IAdvertisedScreenSettings, public IRewardedScreenSettings {
public:
    // Gives a mutable reference even from const settings, so the list can be changed in place. The
    // reference is valid only as long as the settings object.
    virtual std::vector<ThreeItemShopRewardInfo>& RewardInfos() const = 0;
    virtual Transform* Root() const = 0;
    virtual bool CanUseAdsButtonAgainstInactive() const = 0;
    virtual std::vector<std::string> GetRewardsPoolListsSlot(int slot) const = 0;
    virtual std::shared_ptr<Reward> GetRewardForSlot(int slot) const = 0;
    virtual int GetMoney() const = 0;
    virtual void SpendMoney(int amount) const = 0;
    virtual void OnOpen(const std::shared_ptr<Reward>& reward) const = 0;
    virtual void OnClose() const = 0;
};

// Adapts plain fields and callbacks to the interface. A host may leave out any callback: a query
// then answers with an empty list, null or 0, and an action does nothing.
class ThreeItemShopScreenSettings final : public Object, public IThreeItemShopScreenSettings {
public:
    std::vector<ThreeItemShopRewardInfo>& RewardInfos() const override { return rewardInfos; }
    Transform* Root() const override { return root; }
    bool CanUseAdsButtonAgainstInactive() const override { return canUseAdsButtonAgainstInactive; }
    std::vector<std::string> GetRewardsPoolListsSlot(int slot) const override {
        return getRewardsPoolListsSlot ? getRewardsPoolListsSlot(slot) : std::vector<std::string>();
    }
    std::shared_ptr<Reward> GetRewardForSlot(int slot) const override {
        return getRewardForSlot ? getRewardForSlot(slot) : nullptr;
    }
    // Without a callback the balance reads as 0, which is less than any positive price.
    int GetMoney() const override { return getMoney ? getMoney() : 0; }
    // Reports nothing back, so a caller cannot tell from this call whether the amount was taken.
    void SpendMoney(int amount) const override {
        if (spendMoney) spendMoney(amount);
    }
    void OnOpen(const std::shared_ptr<Reward>& reward) const override {
        if (onOpen) onOpen(reward);
    }
    void OnClose() const override {
        if (onClose) onClose();
    }
    // Fixed for this record type, while the other values can be set by the host.
    std::string Placement() const override { return "ThreeItemShopReward"; }
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }

    // Mutable so that the const RewardInfos() can return it for writing. Adding or removing
    // entries may move the others, which invalidates any pointer to a record in the list.
    mutable std::vector<ThreeItemShopRewardInfo> rewardInfos;
    Ref<Transform> root;
    bool canUseAdsButtonAgainstInactive = false;
    std::function<std::vector<std::string>(int)> getRewardsPoolListsSlot;
    std::function<std::shared_ptr<Reward>(int)> getRewardForSlot;
    std::function<int()> getMoney;
    std::function<void(int)> spendMoney;
    std::function<void(const std::shared_ptr<Reward>&)> onOpen;
    std::function<void()> onClose;
    // Both reserve flags start as true, so a host that wants neither behaviour has to switch them
    // off.
    bool shouldSkipReservedReward = true;
    bool shouldReserveReward = true;
};

/// One reward of the shop: bought for its price, or taken for a video.
class ThreeItemShopRewardSlot final : public Behaviour {
public:
    INKVALE_MEMBER_ENUM(Mode, Price = 0, Ads = 1);

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    // The record comes as a bare pointer and the slot has no owning copy of it, so it must stay
    // alive and at the same address while the slot uses it. The callbacks and the placement come
    // by value, so the caller need not keep its own.
    virtual void Initialize(ThreeItemShopRewardInfo* slotInfo, std::function<void(ThreeItemShopRewardInfo&)> onOpenSlot,
                            std::function<int()> getMoney, std::function<void(int)> spendMoney,
                            bool useAdsButtonAgainstInactive, std::string placement);
    virtual void RefreshLabels();
    virtual void UpdateRewardView();
    /// Price mode only.
    virtual void UpdatePriceLabels();
    virtual void Open();
    /// Price mode only.
    virtual void OpenForMoney();
    virtual void InitializeButtonAsRewarded();

    ThreeItemShopRewardInfo* RewardInfo() const { return info; }
    bool IsOpened() const { return isOpened; }
    bool CanBeOpened() const;
    Mode CurrentMode() const { return currentMode; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // A press on the price button goes to the paid path, OpenForMoney, and not straight to Open.
    void PriceButton_OnClick() { OpenForMoney(); }
    void RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);
    void CommonButton_OnClick();
    static void Show(SceneObject* object, bool isShown);

    Ref<Image> rewardImage;
    Ref<Button> commonButton;
    Ref<SceneObject> priceOpened;
    Ref<SceneObject> adsOpened;
    Ref<SceneObject> priceButtonRoot;
    Ref<SceneObject> priceOutline;
    Ref<Button> priceButton;
    Ref<SceneObject> adsButtonRoot;
    Ref<SceneObject> adsOutline;
    Ref<RewardedVideoAdvertisingButton> rewardVideoButton;
    std::vector<Ref<UiText>> textPriceLabels;
    Ref<UiText> textTicketsReward;
    Ref<SceneObject> notEnoughTicketsRoot;
    Ref<SceneObject> ticketsRoot;
    Ref<SceneObject> inventoryItemRoot;

    // A slot counts as a price slot until its mode is changed.
    Mode currentMode = Mode::Price;
    int price = 0;
    // The listener gets the record by mutable reference, so it can alter the slot's own record and
    // not a copy.
    std::function<void(ThreeItemShopRewardInfo&)> onOpen;
    std::function<int()> getMoneyCallback;
    std::function<void(int)> spendMoneyCallback;
    std::string placement;
    bool canUseAdsAgainstInactive = false;
    // Not owned. It is null until a record is set, and RewardInfo() then returns null as well.
    ThreeItemShopRewardInfo* info = nullptr;
    bool isOpened = false;
};

/// The shop's little scene: the player walks up to the seller, and both react to each purchase.
class ThreeItemShopView final : public Behaviour {
public:
    static constexpr auto Welcome = "Welcome";
    static constexpr auto Variance = "Variance";
    static constexpr auto OnBuy = "OnBuy";
    static constexpr auto IsWalking = "IsWalking";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    virtual void PlayBuyingAnimation();
    virtual void ResetVariance();
    Transform* CameraAnchor() const { return cameraAnchor; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartVariance(Animator* character, float cooldownMin, float cooldownMax);

    Ref<Animator> player;
    Ref<Animator> seller;
    Ref<Transform> cameraAnchor;
    Vector3 savedPlayerLocalPosition;
    /// How far back the player starts its walk, in its parent's units.
    float walkDistance = 1;
};

/// Three rewards in front of a shop: the first two items for the shop's currency, the rest for videos.
class ThreeItemShopScreenBase : public UiScreen {
public:
    static constexpr auto RewardsPoolMetaPrefix = "three_item_shop_";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    virtual void ReactOnUnlock();
    const std::vector<Ref<ThreeItemShopRewardSlot>>& Slots() const { return slots; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Its parameter matches the callback that a slot takes in Initialize, so it can serve as the
    // listener for each slot.
    virtual void RewardSlot_OnOpen(ThreeItemShopRewardInfo& slotInfo);
    virtual void CreatePopupUnlock(const IScreenSettings& unlock);
    virtual void ButtonClose_OnClick();
    // Forwards to ReactOnUnlock, which is virtual too: a subclass can change the reaction itself,
    // or only what happens when the panel closes.
    virtual void OnNewItemUnlockPanelClose() { ReactOnUnlock(); }

private:
    Ref<SceneObject> shopViewTemplate;
    /// Where the scene goes when the settings name no root.
    Ref<Transform> defaultShopViewRoot;
    Ref<Button> buttonClose;
    Ref<MoneyWidget> moneyWidget;
    std::vector<Ref<ThreeItemShopRewardSlot>> slots;
    Ref<Inkvale::CanvasGroup> slotsCanvasGroup;
    Ref<Button> continueButton;
    Ref<Inkvale::CanvasGroup> continueCanvasGroup;
    Ref<ThreeItemShopView> shopView;
    // A share and not a bare pointer: while the screen holds it, the settings object with its
    // callbacks stays valid even if others let go of theirs.
    std::shared_ptr<const IThreeItemShopScreenSettings> settings;
};

/// The arrangement of the three rewards: G(k) is the host's, p the pool's.
std::vector<std::shared_ptr<Reward>> ArrangeThreeItemShopRewards(
    const std::array<std::shared_ptr<Reward>, 3>& found, const std::function<std::shared_ptr<Reward>(int)>& host);

}  // namespace Inkvale::UiKit
