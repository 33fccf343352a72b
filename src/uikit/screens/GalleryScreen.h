/*
 * Declares the gallery screen with the data and the host settings it runs on. A host passes an
 * IGallerySettings to Initialize; GalleryScreenBase builds GalleryTabData from the rewards pool,
 * lets the settings change it through OnDataPrepared and later reports selections, unlocks and
 * video rewards through the same interface. The currency stays with the host: the screen asks for
 * the balance and sends signed changes. Derived screens can override the virtual steps, while tab
 * data, cell instances and the current index are private and read through const accessors.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/screens/GalleryItem.h"

namespace Inkvale {
class Button;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Sprite;
class Toggle;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class IRewardsPool;
class MoneyWidget;
class RewardedVideoAdvertisingButton;

// Default is meant for the settings: it leaves the direction set on the screen unchanged.
INKVALE_ENUM(GalleryScrollDirection, Default = 0, Horizontal = 1, Vertical = 2);
// AddCount adds fillCount placeholders, MatchCount adds as many as are missing to reach fillCount,
// and Fit completes the last row or page without reading fillCount.
INKVALE_ENUM(GalleryFillMode, None = 0, AddCount = 1, MatchCount = 2, Fit = 3);

/// One tab: a list of the rewards pool.
struct GalleryTabData {
    std::string id;
    // Sort key among the tabs, not an index; equal values keep their sequence.
    int order = 0;
    Ref<Sprite> icon;
    // Sorted again by CompareItemData when OnTabChanged fills the tab, so an index into it holds
    // only until then.
    std::vector<GalleryItemData> itemsData;
    int unlockPrice = 0;
    GalleryFillMode fillMode = GalleryFillMode::None;
    int fillCount = 0;
    bool isButtonsVisible = true;
    bool isItemsSelectable = true;
};

class IGallerySettings : public IBeforeScreenSettings, public IAfterScreenSettings {
public:
    virtual void OnItemOpened(const std::string& tabId, const std::shared_ptr<Reward>& reward) const = 0;
    virtual void OnItemSelected(const std::string& tabId, const std::shared_ptr<Reward>& reward) const = 0;
    // Called during Initialize, before the tabs are sorted and padded; changes made in place take
    // effect.
    virtual void OnDataPrepared(std::vector<GalleryTabData>& tabs) const = 0;
    virtual int Reward() const = 0;
    // Used as the number of columns; zero or less keeps the screen's own.
    virtual int RowsCount() const = 0;
    virtual GalleryScrollDirection ScrollDirection() const = 0;
    virtual const std::string& Title() const = 0;
    // Index after the tabs are sorted by order. If there are tabs, a value outside them makes the
    // screen throw std::out_of_range.
    virtual int SelectedTab() const = 0;
    virtual void AdvertisingRewardCallback(const std::string& placement, int amount) const = 0;
    /// Required: the host's currency; a negative amount spends.
    virtual void AddCurrency(int amount) const = 0;
    virtual int GetCurrency() const = 0;
};

// Settings made of plain fields and functions. The hooks may stay empty and are then skipped;
// addCurrency and getCurrency must be set, or calls to them throw.
class GallerySettings final : public Object, public IGallerySettings {
public:
    // UiKit::Reward is written out because the method Reward() hides the type of that name inside
    // this class.
    void OnItemOpened(const std::string& tabId, const std::shared_ptr<UiKit::Reward>& reward) const override {
        if (onItemOpened) onItemOpened(tabId, reward);
    }
    void OnItemSelected(const std::string& tabId, const std::shared_ptr<UiKit::Reward>& reward) const override {
        if (onItemSelected) onItemSelected(tabId, reward);
    }
    void OnDataPrepared(std::vector<GalleryTabData>& tabs) const override {
        if (onDataPrepared) onDataPrepared(tabs);
    }
    int Reward() const override { return reward; }
    int RowsCount() const override { return rowsCount; }
    GalleryScrollDirection ScrollDirection() const override { return scrollDirection; }
    const std::string& Title() const override { return title; }
    int SelectedTab() const override { return selectedTab; }
    void AdvertisingRewardCallback(const std::string& placement, int amount) const override {
        if (advertisingRewardCallback) advertisingRewardCallback(placement, amount);
    }
    void AddCurrency(int amount) const override;
    int GetCurrency() const override;
    std::string BeforeScreenAdPlacement() const override { return beforeScreenAdPlacement; }
    std::string AfterScreenAdPlacement() const override { return afterScreenAdPlacement; }
    bool ShouldUseTransitionOnInterstitial() const override { return shouldUseTransitionOnInterstitial; }
    int TransitionViewIndex() const override { return transitionViewIndex; }

    std::function<void(const std::string&, const std::shared_ptr<UiKit::Reward>&)> onItemOpened;
    std::function<void(const std::string&, const std::shared_ptr<UiKit::Reward>&)> onItemSelected;
    std::function<void(std::vector<GalleryTabData>&)> onDataPrepared;
    int reward = 0;
    int rowsCount = 0;
    GalleryScrollDirection scrollDirection = GalleryScrollDirection::Default;
    std::string title;
    int selectedTab = 0;
    std::function<void(const std::string&, int)> advertisingRewardCallback;
    std::function<void(int)> addCurrency;
    std::function<int()> getCurrency;
    std::string beforeScreenAdPlacement = "GalleryOpen";
    bool shouldUseTransitionOnInterstitial = false;
    int transitionViewIndex = 0;
    std::string afterScreenAdPlacement = "GalleryClose";
};

/// The collection: a tab for each list of the pool that the gallery shows, a cell for each of its items. The next
/// closed item opens for the tab's price, and a video pays coins.
class GalleryScreenBase : public UiScreen {
public:
    static constexpr auto ReceivedItemsKey = "gallery_received_items";
    static constexpr auto RewardedPlacement = "GalleryReward";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    virtual void SetActiveTab(int index);
    virtual void OnTabChanged(int index, bool forceRefresh);
    virtual void OnItemSelected(int index);
    virtual void OnRandomRewardButtonClick();
    virtual void OnRewardShown(int itemIndex);
    virtual void OnRewardedVideoButtonShow(AdActionResultType result);
    virtual void CheckButtons();
    virtual bool HasClosedItem(int tabIndex) const;
    virtual void Fill();
    /// Opened before closed, then by order.
    static bool CompareItemData(const GalleryItemData& x, const GalleryItemData& y);

    const std::vector<GalleryTabData>& GalleryData() const { return galleryData; }
    // -1 until a tab has been opened.
    int CurrentTabIndex() const { return currentTabIndex; }
    const std::vector<std::string>& ReceivedItems() const { return receivedItems; }
    /// The current tab's instances, in cell order.
    const std::vector<Ref<GalleryItem>>& CurrentItems() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual Ref<GalleryItem> GetOrCreateItem(int index, Transform* parent, GalleryItemData& data);
    virtual void PlayRewardedButtonDisabled();
    virtual void CreatePopupUnlock(const IScreenSettings& settings);
    virtual void OnCloseButtonClick();
    // Both do nothing here and leave the reaction to a derived class.
    virtual void GalleryOpenAd_OnShow(AdActionResultType) {}
    virtual void GalleryHideAd_OnShow(AdActionResultType) {}

    void PrepareData();
    void LoadReceivedItems();
    void SaveReceivedItems() const;
    // With save the id is also recorded, so a second call for the same item returns false.
    bool IsNewItem(const std::string& id, bool save);
    IRewardsPool* RewardsPool() const;

private:
    GalleryTabData& Tab(int index);
    const GalleryTabData& Tab(int index) const;
    template <class T>
    static T& At(std::vector<T>& list, int index, std::string_view what);
    void ApplyGrid(GridLayoutGroup& grid) const;
    int PageSize() const;

    Ref<Button> closeButton;
    Ref<MoneyWidget> moneyWidget;
    Ref<UiText> titleText;
    // Shown when there are no settings or their title is empty.
    std::string title;
    float delayBetweenItems = 0.2f;
    float itemScaleAnimationTime = 0.3f;
    Ref<Sprite> temporalItemSprite;
    // Entry i of the four tab lists belongs to tab i; toggles beyond the number of tabs are
    // hidden.
    std::vector<Ref<Toggle>> tabsToggles;
    std::vector<Ref<Image>> tabsInactiveIcons;
    std::vector<Ref<Image>> tabsActiveIcons;
    std::vector<Ref<SceneObject>> tabsNewIndicators;
    // Templates to copy: one for each toggle, or else the last one serves the tabs.
    std::vector<Ref<GalleryItem>> galleryItems;
    Ref<SceneObject> buttonsContainer;
    Ref<RewardedVideoAdvertisingButton> rewardedVideoAdvertisingButton;
    Ref<UiText> rewardedVideoPrice;
    Ref<Button> randomRewardButton;
    Ref<UiText> randomRewardPrice;
    Ref<SceneObject> randomRewardButtonInactiveIndicator;
    // Also the number of rows on a horizontal page, since those pages are square.
    int gridColumnsCount = 3;
    GalleryScrollDirection gridScrollDirection = GalleryScrollDirection::Vertical;
    Ref<ScrollRect> verticalScroll;
    Ref<HorizontalScroll> horizontalScroll;
    Ref<GridLayoutGroup> gridLayoutGroup;
    Rect cellSize3Columns;
    Rect cellSize4Columns;

    int currentTabIndex = -1;
    // Keyed by tab index. Instances out of use are hidden but stay in the list, so going back to a
    // tab can reuse them.
    std::map<int, std::vector<Ref<GalleryItem>>> itemsPool;
    std::shared_ptr<const IGallerySettings> settings;
    // Ids already recorded as seen, stored under ReceivedItemsKey. Whether an item is open comes
    // from the pool, not from here.
    std::vector<std::string> receivedItems;
    std::vector<GalleryTabData> galleryData;
};

}  // namespace Inkvale::UiKit
