/*
 * Runs a gallery screen whose tabs are lists of the rewards pool and whose cells are reused
 * instances that pop in with a tween. Initialize copies the pool into galleryData, lets the host's
 * settings change it, sorts and pads it, then opens a tab. OnTabChanged sorts that tab's cells and
 * shows them through GetOrCreateItem. An unlock goes from OnRandomRewardButtonClick through a
 * popup to OnRewardShown, which takes the price and refreshes the tab. Toggles, galleryData and
 * itemsPool share one tab index, so the tab order must be final before toggles are bound or cells
 * created.
 */
#include "uikit/screens/GalleryScreen.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

void GallerySettings::AddCurrency(int amount) const {
    // Unlike the optional hooks of this class, the currency functions must be set: a missing one
    // throws instead of letting a payment pass unnoticed.
    if (!addCurrency) throw std::logic_error("The gallery's settings need AddCurrency");
    addCurrency(amount);
}

int GallerySettings::GetCurrency() const {
    if (!getCurrency) throw std::logic_error("The gallery's settings need GetCurrency");
    return getCurrency();
}

void GalleryScreenBase::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("moneyWidget", moneyWidget);
    visit("titleText", titleText);
    visit("title", title);
    visit("delayBetweenItems", delayBetweenItems);
    visit("itemScaleAnimationTime", itemScaleAnimationTime);
    visit("temporalItemSprite", temporalItemSprite);
    visit("tabsToggles", tabsToggles);
    visit("tabsInactiveIcons", tabsInactiveIcons);
    visit("tabsActiveIcons", tabsActiveIcons);
    visit("tabsNewIndicators", tabsNewIndicators);
    visit("galleryItems", galleryItems);
    visit("buttonsContainer", buttonsContainer);
    visit("rewardedVideoAdvertisingButton", rewardedVideoAdvertisingButton);
    visit("rewardedVideoPrice", rewardedVideoPrice);
    visit("randomRewardButton", randomRewardButton);
    visit("randomRewardPrice", randomRewardPrice);
    visit("randomRewardButtonInactiveIndicator", randomRewardButtonInactiveIndicator);
    visit("gridColumnsCount", gridColumnsCount);
    visit("gridScrollDirection", gridScrollDirection);
    visit("verticalScroll", verticalScroll);
    visit("horizontalScroll", horizontalScroll);
    visit("gridLayoutGroup", gridLayoutGroup);
    visit("cellSize3Columns", cellSize3Columns);
    visit("cellSize4Columns", cellSize4Columns);
}

void GalleryScreenBase::CheckContent() {
    UiScreen::CheckContent();
    // These parts are used later without a null test, and galleryItems.back() needs at least one
    // template. Optional parts such as titleText or buttonsContainer are tested where they are
    // used.
    if (!closeButton || !moneyWidget || galleryItems.empty() || !rewardedVideoAdvertisingButton || !randomRewardButton)
        throw ContentError("the gallery needs its close button, counter, cell templates, video and unlock buttons");
    // Entry i of each list belongs to toggle i, so the lengths must agree. Entries of
    // tabsNewIndicators may be empty; their users test for null.
    if (tabsInactiveIcons.size() != tabsToggles.size() || tabsActiveIcons.size() != tabsToggles.size() ||
        tabsNewIndicators.size() != tabsToggles.size())
        throw ContentError("the gallery needs icons and a new mark for each of its tab toggles");
}

// Checks the range before indexing, so a bad number throws std::out_of_range with the list's name
// and size. With three toggles, -1 and 3 both throw. The element itself is not tested for null.
template <class T>
T& GalleryScreenBase::At(std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(fmt::format("The gallery has no {} for tab {}, only {}", what, index, list.size()));
    return list[static_cast<std::size_t>(index)];
}

GalleryTabData& GalleryScreenBase::Tab(int index) {
    return At(galleryData, index, "data");
}

const GalleryTabData& GalleryScreenBase::Tab(int index) const {
    // Lets the const version share the range check; nothing is written on the way.
    return const_cast<GalleryScreenBase*>(this)->Tab(index);
}

IRewardsPool* GalleryScreenBase::RewardsPool() const {
    return RewardsPool::Service();
}

const std::vector<Ref<GalleryItem>>& GalleryScreenBase::CurrentItems() const {
    static const std::vector<Ref<GalleryItem>> none;
    // While no tab is open the index is -1 and the empty list is returned. operator[] would insert
    // an entry, which a const map does not allow.
    const auto found = itemsPool.find(currentTabIndex);
    return found != itemsPool.end() ? found->second : none;
}

void GalleryScreenBase::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    const auto* gallery = dynamic_cast<const IGallerySettings*>(given);
    // A null pointer is let through, settings of another type are refused. The cast gives null in
    // both cases, hence the test of both pointers.
    if (given != nullptr && gallery == nullptr) throw std::invalid_argument("The gallery needs IGallerySettings");
    settings = Share(gallery);
    LoadReceivedItems();
    if (titleText) titleText->SetText(settings && !settings->Title().empty() ? settings->Title() : title);
    PrepareData();
    // The host gets the tabs before they are sorted, padded and bound to toggles, so it can still
    // change order and fillMode or add and drop tabs.
    if (settings) settings->OnDataPrepared(galleryData);
    // From here on a position in galleryData is the tab's index. The sort is stable, so tabs with
    // equal order keep their sequence.
    std::ranges::stable_sort(galleryData, {}, &GalleryTabData::order);

    for (int i = 0; i < static_cast<int>(galleryData.size()); ++i) {
        Toggle& toggle = *At(tabsToggles, i, "tab toggle");
        toggle.sceneObject->SetActive(true);
        // Without the removal, a repeated Initialize would leave the toggle with one more listener
        // each time. Switching off is ignored, since the tab that is switched on does the work.
        toggle.OnValueChanged.RemoveAll(this);
        toggle.OnValueChanged.Add(this, [this, i](bool isOn) {
            if (isOn) OnTabChanged(i, false);
        });
        const GalleryTabData& tab = galleryData[static_cast<std::size_t>(i)];
        if (tab.icon) {
            At(tabsInactiveIcons, i, "tab icon")->sprite = tab.icon;
            At(tabsActiveIcons, i, "tab icon")->sprite = tab.icon;
        }
        // Passing false only asks. Items are recorded as seen in OnTabChanged, so setting the
        // tab's mark does not use up the mark on the cell.
        const bool hasNew = std::ranges::any_of(tab.itemsData, [this](const GalleryItemData& cell) {
            return cell.isOpened && cell.reward && IsNewItem(cell.reward->Id, false);
        });
        if (SceneObject* indicator = At(tabsNewIndicators, i, "new mark")) indicator->SetActive(hasNew);
        // An existing entry is left alone, so cells from an earlier Initialize are used again.
        itemsPool.try_emplace(i);
    }
    for (std::size_t i = galleryData.size(); i < tabsToggles.size(); ++i)
        if (tabsToggles[i]) tabsToggles[i]->sceneObject->SetActive(false);

    // RowsCount() sets the number of columns; zero or less keeps the screen's own value. Columns
    // and direction must be settled before Fill and SetActiveTab, which work out page sizes from
    // them.
    if (settings && settings->RowsCount() > 0) gridColumnsCount = settings->RowsCount();
    if (settings && settings->ScrollDirection() != GalleryScrollDirection::Default)
        gridScrollDirection = settings->ScrollDirection();
    if (gridLayoutGroup) ApplyGrid(*gridLayoutGroup);
    if (verticalScroll) verticalScroll->sceneObject->SetActive(gridScrollDirection == GalleryScrollDirection::Vertical);
    if (horizontalScroll)
        horizontalScroll->sceneObject->SetActive(gridScrollDirection == GalleryScrollDirection::Horizontal);

    Fill();
    currentTabIndex = -1;
    if (!galleryData.empty()) SetActiveTab(settings ? settings->SelectedTab() : 0);

    rewardedVideoAdvertisingButton->OnRewardedVideoButtonShow.AddOnce(this,
                                                                      &GalleryScreenBase::OnRewardedVideoButtonShow);
    rewardedVideoAdvertisingButton->Initialize(RewardedPlacement);
    if (rewardedVideoPrice) rewardedVideoPrice->SetText(fmt::format("{}", settings ? settings->Reward() : 0));
    if (settings) moneyWidget->Initialize(settings->GetCurrency());
}

void GalleryScreenBase::ApplyGrid(GridLayoutGroup& grid) const {
    grid.columns = gridColumnsCount;
    // The two Rect fields are not areas: their size is the cell size and their minimum corner the
    // spacing. Other column counts leave the grid's own sizes as they are.
    if (gridColumnsCount == 3 || gridColumnsCount == 4) {
        const Rect& cell = gridColumnsCount == 3 ? cellSize3Columns : cellSize4Columns;
        grid.cellSize = cell.Size();
        grid.spacing = cell.Min();
    }
}

// The unit that Fit completes: one row when scrolling vertically, a square page when scrolling
// horizontally. With 3 columns that is 3 or 9 cells.
int GalleryScreenBase::PageSize() const {
    return gridScrollDirection == GalleryScrollDirection::Vertical ? gridColumnsCount
                                                                   : gridColumnsCount * gridColumnsCount;
}

void GalleryScreenBase::PrepareData() {
    galleryData.clear();
    IRewardsPool* pool = RewardsPool();
    if (pool == nullptr) return;
    const Ref<IContentDatabase> database = Services::GetService<IContentDatabase>();
    for (const auto& [name, poolSettings] : pool->PoolsList()) {
        const std::vector<RewardInfo>* list = pool->Rewards().Find(name);
        if (!poolSettings.isVisibleInGallery || list == nullptr) continue;
        GalleryTabData tab;
        tab.id = name;
        tab.order = poolSettings.order;
        tab.icon = poolSettings.icon;
        tab.unlockPrice = poolSettings.unlockPrice;
        tab.isButtonsVisible = poolSettings.isPurchasableInGallery;
        tab.isItemsSelectable = poolSettings.isItemsSelectable;
        const std::optional<std::string> selected = pool->GetSelectedItem(name);
        for (const RewardInfo& info : *list) {
            // Inactive rewards and those unknown to the content database are left out. Without a
            // database the tab is still added, but with no cells.
            if (!info.isActive || !database || database->Get(info.id) == nullptr) continue;
            GalleryItemData cell;
            cell.reward = Reward::CreateFromRewardInfo(info);
            // Counts the cells kept so far, so skipped rewards leave no gaps: if the second of
            // three is skipped, the others get 0 and 1.
            cell.order = static_cast<int>(tab.itemsData.size());
            cell.isOpened = pool->IsReceived(info.id);
            cell.isSelected = selected == info.id;
            tab.itemsData.push_back(std::move(cell));
        }
        galleryData.push_back(std::move(tab));
    }
}

// Placeholders are flagged isTemporal, which keeps HasClosedItem and the unlock from picking them.
// PrepareData leaves fillMode at None, so padding is up to the host's OnDataPrepared.
void GalleryScreenBase::Fill() {
    for (GalleryTabData& tab : galleryData) {
        const auto placeholder = [] {
            GalleryItemData cell;
            cell.isTemporal = true;
            cell.isSelectable = true;
            return cell;
        };
        int count = 0;
        switch (tab.fillMode) {
            case GalleryFillMode::None: break;
            case GalleryFillMode::AddCount: count = std::max(tab.fillCount, 0); break;
            case GalleryFillMode::MatchCount:
                // fillCount is the total wanted: 12 with 7 items adds 5, while 12 with 15 gives
                // -3, raised to 0, so nothing is removed.
                count = std::max(tab.fillCount - static_cast<int>(tab.itemsData.size()), 0);
                break;
            case GalleryFillMode::Fit: {
                const int page = PageSize();
                // With a page of 9, 12 items leave a rest of 3 and get 6 placeholders. A rest of 0
                // adds none, so an empty tab stays empty.
                const int rest = page > 0 ? static_cast<int>(tab.itemsData.size()) % page : 0;
                count = rest > 0 ? page - rest : 0;
                break;
            }
        }
        for (int i = 0; i < count; ++i) tab.itemsData.push_back(placeholder());
    }
}

bool GalleryScreenBase::CompareItemData(const GalleryItemData& x, const GalleryItemData& y) {
    if (x.isOpened != y.isOpened) return x.isOpened;
    return x.order < y.order;
}

void GalleryScreenBase::SetActiveTab(int index) {
    Toggle& toggle = *At(tabsToggles, index, "tab toggle");
    // Clearing the index keeps OnTabChanged from returning early when the toggle reports its
    // change. The forced call below does not rely on that report, so a tab whose toggle is already
    // on is filled as well.
    currentTabIndex = -1;
    if (!toggle.IsOn()) toggle.SetOn(true);
    OnTabChanged(index, true);
}

void GalleryScreenBase::OnTabChanged(int index, bool forceRefresh) {
    // The toggle's listener calls without force, so a report for the open tab ends here. That also
    // stops the SetOn call further down from starting a second pass, because currentTabIndex is
    // set before it.
    if (index == currentTabIndex && !forceRefresh) return;
    GalleryTabData& tab = Tab(index);
    currentTabIndex = index;
    if (SceneObject* indicator = At(tabsNewIndicators, index, "new mark")) indicator->SetActive(false);
    // Cell indexes are positions in this sorted list, so the sort has to come before
    // GetOrCreateItem hands out indexes and element addresses.
    std::ranges::sort(tab.itemsData, &GalleryScreenBase::CompareItemData);

    for (int i = 0; i < static_cast<int>(galleryData.size()); ++i) {
        Toggle& toggle = *At(tabsToggles, i, "tab toggle");
        if ((i == index) != toggle.IsOn() && i == index) toggle.SetOn(true);
    }
    // Instances of other tabs stay in the pool and have to be hidden here. Their tweens are killed
    // as well, or a delayed one would go on scaling a hidden cell.
    for (auto& [tabIndex, items] : itemsPool) {
        for (const Ref<GalleryItem>& item : items) {
            if (!item) continue;
            Tweens::Kill(item->transform);
            item->sceneObject->SetActive(false);
        }
    }
    if (buttonsContainer) buttonsContainer->SetActive(tab.isButtonsVisible);

    const int cells = static_cast<int>(tab.itemsData.size());
    if (gridScrollDirection == GalleryScrollDirection::Horizontal && horizontalScroll) {
        // Pages are squares. With 3 columns and 20 cells, 20 / 9 rounds up to 3 pages, and
        // std::min ends the last one after cells 18 and 19.
        const int page = gridColumnsCount * gridColumnsCount;
        const int pages = static_cast<int>(std::ceil(static_cast<float>(cells) / static_cast<float>(page)));
        horizontalScroll->Initialize(pages);
        for (int p = 0; p < pages; ++p) {
            Transform* pageTransform = horizontalScroll->Childs()[static_cast<std::size_t>(p)];
            if (const Ref<GridLayoutGroup> grid = pageTransform->sceneObject->GetComponent<GridLayoutGroup>())
                ApplyGrid(*grid);
            for (int i = p * page; i < std::min((p + 1) * page, cells); ++i)
                GetOrCreateItem(i, pageTransform, tab.itemsData[static_cast<std::size_t>(i)]);
        }
    } else {
        if (verticalScroll) verticalScroll->SetVerticalNormalizedPosition(1);
        Transform* parent = gridLayoutGroup ? gridLayoutGroup->transform : transform;
        for (int i = 0; i < cells; ++i) GetOrCreateItem(i, parent, tab.itemsData[static_cast<std::size_t>(i)]);
    }
    for (const Ref<GalleryItem>& item : itemsPool[index]) {
        // IsNewItem comes last because it also records the id: && stops before it for a cell that
        // is hidden, not available or without a reward, and such an item stays new for later.
        if (item && item->sceneObject->IsActiveSelf() && item->IsAvailable() && item->Data() && item->Data()->reward &&
            IsNewItem(item->Data()->reward->Id, true))
            item->ShowNewIndicator();
    }
    if (randomRewardPrice) randomRewardPrice->SetText(fmt::format("{}", tab.unlockPrice));
    CheckButtons();
}

Ref<GalleryItem> GalleryScreenBase::GetOrCreateItem(int index, Transform* parent, GalleryItemData& data) {
    std::vector<Ref<GalleryItem>>& items = itemsPool[currentTabIndex];
    // Callers count index up from 0, so it is at most the current size and one push_back makes
    // items[index] valid. A jump past the size would read beyond the end.
    if (index >= static_cast<int>(items.size())) {
        // With as many templates as toggles, each tab has its own; with any other count the last
        // one is used.
        GalleryItem* original = galleryItems.size() == tabsToggles.size()
                                    ? At(galleryItems, currentTabIndex, "cell template").Get()
                                    : galleryItems.back().Get();
        items.push_back(Instantiate(original, parent));
    }
    const Ref<GalleryItem> item = items[static_cast<std::size_t>(index)];
    if (!Tab(currentTabIndex).isItemsSelectable) data.isSelectable = false;
    Tweens::Kill(item->transform);
    item->transform->SetParent(parent);
    item->transform->SetSiblingIndex(index);
    // The item gets the address of an element of itemsData. Sorting or growing that vector changes
    // what the address refers to, so cells must be initialized anew afterwards.
    item->Initialize(
        &data, [this, index](GalleryItem*) { OnItemSelected(index); },
        data.isTemporal ? temporalItemSprite.Get() : nullptr);
    item->sceneObject->SetActive(true);
    item->transform->SetLocalScale(Vector3(0));
    // Cells pop in one after another: with a delay of 0.2 and a time of 0.3, cell 4 starts at 0.8
    // and is full size at 1.1. The transform serves as id, so Tweens::Kill can find the tween.
    Tweens::Scale(item->transform, 1.0f, itemScaleAnimationTime)
        .SetDelay(delayBetweenItems * static_cast<float>(index))
        .SetId(item->transform);
    return item;
}

bool GalleryScreenBase::IsNewItem(const std::string& id, bool save) {
    if (std::ranges::find(receivedItems, id) != receivedItems.end()) return false;
    // The id is recorded before the initial list is looked at, so an item open from the start is
    // saved too, though the answer for it is false.
    if (save) {
        receivedItems.push_back(id);
        SaveReceivedItems();
    }
    IRewardsPool* pool = RewardsPool();
    if (pool == nullptr) return true;
    const auto& initial = pool->InitiallyOpenedRewardsIds();
    return std::ranges::find(initial, id) == initial.end();
}

void GalleryScreenBase::LoadReceivedItems() {
    receivedItems.clear();
    const std::string text = CustomPreferenceStore::GetString(ReceivedItemsKey, "");
    if (text.empty()) return;
    try {
        const Json list = Json::Parse(text);
        for (const Json& id : list.AsArray()) receivedItems.push_back(id.AsString());
    } catch (const std::exception& error) {
        // The next save writes a readable list over it.
        CustomDebug::LogWarningFormat("Unreadable {0}: {1}", ReceivedItemsKey, error.what());
        receivedItems.clear();
    }
}

void GalleryScreenBase::SaveReceivedItems() const {
    // Writes the whole list each time, so LoadReceivedItems must have run before, or the stored
    // ids would be lost.
    Json list = Json::MakeArray();
    for (const std::string& id : receivedItems) list.Push(id);
    CustomPreferenceStore::SetString(ReceivedItemsKey, list.Dump(), false);
}

void GalleryScreenBase::OnItemSelected(int index) {
    const std::vector<Ref<GalleryItem>>& items = itemsPool[currentTabIndex];
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (i == index || !items[static_cast<std::size_t>(i)]) continue;
        GalleryItem& other = *items[static_cast<std::size_t>(i)];
        // A mark in either the view or the data is enough to have both cleared.
        if (!other.IsSelectedNow() && (!other.Data() || !other.Data()->isSelected)) continue;
        if (other.Data()) other.Data()->isSelected = false;
        other.SetIsSelected(false);
    }
    GalleryTabData& tab = Tab(currentTabIndex);
    GalleryItemData& cell = At(tab.itemsData, index, "cell");
    cell.isSelected = true;
    // A cell without a reward can be marked as selected, but there is nothing to report to the
    // pool or the host.
    if (!cell.reward) return;
    if (IRewardsPool* pool = RewardsPool()) pool->SetSelectedItem(tab.id, cell.reward->Id);
    if (settings) settings->OnItemSelected(tab.id, cell.reward);
}

bool GalleryScreenBase::HasClosedItem(int tabIndex) const {
    return std::ranges::any_of(Tab(tabIndex).itemsData,
                               [](const GalleryItemData& cell) { return !cell.isOpened && !cell.isTemporal; });
}

void GalleryScreenBase::CheckButtons() {
    if (currentTabIndex < 0 || !settings) return;
    // An exact match is enough: a price of 100 can be paid with 100 coins, not with 99.
    const bool canOpen = HasClosedItem(currentTabIndex) && settings->GetCurrency() >= Tab(currentTabIndex).unlockPrice;
    randomRewardButton->SetInteractable(canOpen);
    if (randomRewardButtonInactiveIndicator) randomRewardButtonInactiveIndicator->SetActive(!canOpen);
    // Must follow SetInteractable, because the delayed call reads the unlock button's state.
    Tweens::DelayedCall(0, {this, &GalleryScreenBase::PlayRewardedButtonDisabled}).SetId(this);
}

void GalleryScreenBase::PlayRewardedButtonDisabled() {
    // While an item can be opened with coins, the video offer looks disabled, though it still works.
    const Ref<Button> video = rewardedVideoAdvertisingButton->GetComponent<Button>();
    if (!video) return;
    const Ref<Animator> look = video->GetComponent<Animator>();
    if (randomRewardButton->IsInteractable()) {
        video->transition = Selectable::Transition::None;
        if (look) look->SetTrigger(video->animationTriggers.disabled);
    } else {
        video->transition = Selectable::Transition::Animation;
        if (look) look->SetTrigger(video->animationTriggers.normal);
    }
}

void GalleryScreenBase::OnRandomRewardButtonClick() {
    if (!settings || currentTabIndex < 0) return;
    GalleryTabData& tab = Tab(currentTabIndex);
    if (settings->GetCurrency() < tab.unlockPrice) return;
    // Nothing is drawn at random. OnTabChanged has sorted the tab, so the first closed cell that
    // is not a placeholder has the lowest order among them.
    const auto closed = std::ranges::find_if(
        tab.itemsData, [](const GalleryItemData& cell) { return !cell.isOpened && !cell.isTemporal; });
    if (closed == tab.itemsData.end()) return CheckButtons();
    const int index = static_cast<int>(closed - tab.itemsData.begin());
    closed->isOpened = true;
    if (IRewardsPool* pool = RewardsPool(); pool && closed->reward) pool->MarkAsReceived(closed->reward->Id);
    PopupUnlockSettings unlock;
    if (closed->reward) {
        unlock.rewardAmount = closed->reward->Amount;
        unlock.rewardObject = closed->reward->PreviewObject;
        if (!closed->reward->PreviewObject) unlock.rewardSprite = closed->reward->Icon;
    }
    unlock.onScreenHide = {this, [this, index] { OnRewardShown(index); }};
    CreatePopupUnlock(unlock);
    CheckButtons();
}

void GalleryScreenBase::OnRewardShown(int itemIndex) {
    GalleryTabData& tab = Tab(currentTabIndex);
    std::vector<Ref<GalleryItem>>& items = itemsPool[currentTabIndex];
    if (itemIndex < static_cast<int>(items.size()) && items[static_cast<std::size_t>(itemIndex)]) {
        GalleryItem& item = *items[static_cast<std::size_t>(itemIndex)];
        item.Open();
        Tweens::Kill(item.transform);
        item.transform->SetLocalScale(Vector3(0));
        Tweens::Scale(item.transform, 1.0f, itemScaleAnimationTime).SetEase(Ease::OutBounce).SetId(item.transform);
    }
    // The minus sign makes it a payment. The balance is read again afterwards, so the counter
    // shows the host's figure rather than one computed here.
    settings->AddCurrency(-tab.unlockPrice);
    moneyWidget->SetValueWithBounce(settings->GetCurrency());
    if (gridScrollDirection == GalleryScrollDirection::Horizontal && horizontalScroll)
        horizontalScroll->SetActiveIndex(itemIndex / (gridColumnsCount * gridColumnsCount));
    // itemIndex counts in the order before the refresh, so the cell has to be read and reported
    // before OnTabChanged sorts the opened item to its new place.
    const GalleryItemData& cell = At(tab.itemsData, itemIndex, "cell");
    settings->OnItemOpened(tab.id, cell.reward);
    // Forced, because the index has not changed and the call would otherwise return at once.
    OnTabChanged(currentTabIndex, true);
    CheckButtons();
}

void GalleryScreenBase::OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result != AdActionResultType::Success || !settings) return;
    settings->AddCurrency(settings->Reward());
    moneyWidget->SetValueWithBounce(settings->GetCurrency());
    // A count of 0 makes the widget use its own visualMoneyCount; the number of coins flown is not
    // tied to the amount paid.
    moneyWidget->CreateVisualMoney(rewardedVideoAdvertisingButton->transform, 0);
    CheckButtons();
    settings->AdvertisingRewardCallback(RewardedPlacement, settings->Reward());
}

void GalleryScreenBase::CreatePopupUnlock(const IScreenSettings& unlock) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &unlock);
}

void GalleryScreenBase::OnCloseButtonClick() {
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
}

void GalleryScreenBase::OnEnable() {
    UiScreen::OnEnable();
    closeButton->OnClick.AddOnce(this, &GalleryScreenBase::OnCloseButtonClick);
    randomRewardButton->OnClick.AddOnce(this, &GalleryScreenBase::OnRandomRewardButtonClick);
}

void GalleryScreenBase::OnDisable() {
    closeButton->OnClick.Remove(this, &GalleryScreenBase::OnCloseButtonClick);
    randomRewardButton->OnClick.Remove(this, &GalleryScreenBase::OnRandomRewardButtonClick);
    UiScreen::OnDisable();
}

void GalleryScreenBase::OnDestroy() {
    // Uses the id that GetOrCreateItem and OnRewardShown set, so no tween goes on with the
    // transform of a destroyed cell.
    for (auto& [tabIndex, items] : itemsPool)
        for (const Ref<GalleryItem>& item : items)
            if (item) Tweens::Kill(item->transform);
}

}  // namespace Inkvale::UiKit
