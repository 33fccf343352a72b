/*
 * Runs a shop of three rewards, each opened for money or by a video. The screen draws rewards from
 * the pool, fills the gaps from the host, and hands every slot a record and the callbacks to read
 * and spend money. An opened slot reports to the screen, which marks an item received, tells the
 * host, refreshes the other slots against the new balance and shows the unlock popup. When no slot
 * can be opened any more, the slots fade out and the continue button fades in. A separate view
 * animates the player and the seller.
 */
#include "uikit/screens/ThreeItemShop.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

// Places the pool's finds and asks the host for the remaining slots. One find goes last, where the
// slot is opened by a video; two finds take the ends, with the host's reward between them. If only
// the first slot found something, the result is host 2, host 1, find 0. An empty host function
// leaves nulls in the gaps.
std::vector<std::shared_ptr<Reward>> ArrangeThreeItemShopRewards(
    const std::array<std::shared_ptr<Reward>, 3>& found, const std::function<std::shared_ptr<Reward>(int)>& host) {
    const auto& [p0, p1, p2] = found;
    const auto g = [&host](int slot) { return host ? host(slot) : nullptr; };
    // One bit for each find: 1 for the first, 2 for the second, 4 for the third. Finds in the
    // first and third slots make 5.
    const int mask = (p0 ? 1 : 0) | (p1 ? 2 : 0) | (p2 ? 4 : 0);
    switch (mask) {
        case 0: return {g(0), g(1), g(2)};
        case 1: return {g(2), g(1), p0};
        case 2: return {g(0), g(2), p1};
        case 4: return {g(0), g(1), p2};
        case 3: return {p0, g(2), p1};
        case 5: return {p0, g(1), p2};
        // The find of the middle slot moves to the front, and the host's reward for slot 0 takes
        // the middle.
        case 6: return {p1, g(0), p2};
        default: return {p0, p1, p2};
    }
}

void ThreeItemShopRewardSlot::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("rewardImage", rewardImage);
    visit("commonButton", commonButton);
    visit("priceOpened", priceOpened);
    visit("adsOpened", adsOpened);
    visit("priceButtonRoot", priceButtonRoot);
    visit("priceOutline", priceOutline);
    visit("priceButton", priceButton);
    visit("adsButtonRoot", adsButtonRoot);
    visit("adsOutline", adsOutline);
    visit("rewardVideoButton", rewardVideoButton);
    visit("textPriceLabels", textPriceLabels);
    visit("textTicketsReward", textTicketsReward);
    visit("notEnoughTicketsRoot", notEnoughTicketsRoot);
    visit("ticketsRoot", ticketsRoot);
    visit("inventoryItemRoot", inventoryItemRoot);
}

void ThreeItemShopRewardSlot::CheckContent() {
    if (!commonButton || !priceButton || !rewardVideoButton)
        throw ContentError("a shop slot needs its body, price and video buttons");
}

void ThreeItemShopRewardSlot::Show(SceneObject* object, bool isShown) {
    if (object != nullptr) object->SetActive(isShown);
}

// Sets the slot up afresh, so it can be reused. The record isn't owned and must outlive the slot's
// use of it, as it is read again when the slot opens. A price slot calls getMoney at once, so that
// function can't be empty there.
void ThreeItemShopRewardSlot::Initialize(ThreeItemShopRewardInfo* slotInfo,
                                         std::function<void(ThreeItemShopRewardInfo&)> onOpenSlot,
                                         std::function<int()> getMoney, std::function<void(int)> spendMoney,
                                         bool useAdsButtonAgainstInactive, std::string videoPlacement) {
    info = slotInfo;
    onOpen = std::move(onOpenSlot);
    getMoneyCallback = std::move(getMoney);
    spendMoneyCallback = std::move(spendMoney);
    canUseAdsAgainstInactive = useAdsButtonAgainstInactive;
    placement = std::move(videoPlacement);
    const bool isCurrency = info->reward && info->reward->Type == RewardType::Currency;
    // Currency is not sold for money: it takes a video even when the record doesn't ask for one.
    currentMode = info->isAds || isCurrency ? Mode::Ads : Mode::Price;
    isOpened = false;
    // Everything is hidden first, because an earlier use may have left the other mode's parts or
    // an opened mark on show.
    for (SceneObject* object : {priceOpened.Get(), adsOpened.Get(), priceButtonRoot.Get(), priceOutline.Get(),
                                adsButtonRoot.Get(), adsOutline.Get()})
        Show(object, false);
    priceButton->sceneObject->SetActive(false);
    rewardVideoButton->sceneObject->SetActive(false);
    if (currentMode == Mode::Price) {
        price = info->price;
        for (UiText* label : textPriceLabels)
            if (label != nullptr) label->SetText(fmt::format("{}", price));
        Show(priceButtonRoot, true);
        priceButton->sceneObject->SetActive(true);
        Show(priceOutline, true);
        // May turn the slot into a video slot at once, when the player can't afford it and the
        // settings allow that.
        UpdatePriceLabels();
    } else {
        InitializeButtonAsRewarded();
    }
    UpdateRewardView();
}

// Whatever is not an item is shown as tickets, and that includes a missing reward, which shows 0.
void ThreeItemShopRewardSlot::UpdateRewardView() {
    const std::shared_ptr<Reward>& reward = info->reward;
    const bool isContent = reward && reward->Type == RewardType::Content;
    if (isContent && rewardImage) rewardImage->sprite = reward->Icon;
    Show(inventoryItemRoot, isContent);
    Show(ticketsRoot, !isContent);
    if (textTicketsReward) {
        textTicketsReward->sceneObject->SetActive(!isContent);
        if (!isContent) textTicketsReward->SetText(fmt::format("{}", reward ? reward->Amount : 0));
    }
}

// An amount equal to the price is enough. With 20 in hand and a price of 40, the slot either
// becomes a video slot or shows its not-enough mark, depending on canUseAdsAgainstInactive.
void ThreeItemShopRewardSlot::UpdatePriceLabels() {
    if (currentMode != Mode::Price) throw std::logic_error("Only a price slot has price labels");
    const bool cannotAfford = getMoneyCallback() < price;
    Show(priceButtonRoot, !cannotAfford);
    if (cannotAfford && canUseAdsAgainstInactive) return InitializeButtonAsRewarded();
    Show(notEnoughTicketsRoot, cannotAfford);
}

// Also serves a price slot that has become too dear. The change lasts until the next Initialize:
// the slot stays a video slot even if the balance grows again, since RefreshLabels passes over it.
void ThreeItemShopRewardSlot::InitializeButtonAsRewarded() {
    currentMode = Mode::Ads;
    Show(adsButtonRoot, true);
    rewardVideoButton->sceneObject->SetActive(true);
    Show(adsOutline, true);
    Show(notEnoughTicketsRoot, false);
    rewardVideoButton->Initialize(placement);
}

// The mode test keeps UpdatePriceLabels from throwing on a video slot, and the opened test keeps a
// bought slot from showing its price again.
void ThreeItemShopRewardSlot::RefreshLabels() {
    if (currentMode == Mode::Price && !isOpened) UpdatePriceLabels();
}

// Doesn't look at whether the slot is already open, so callers test that themselves.
bool ThreeItemShopRewardSlot::CanBeOpened() const {
    return currentMode == Mode::Ads || getMoneyCallback() >= price;
}

void ThreeItemShopRewardSlot::OpenForMoney() {
    if (currentMode != Mode::Price) throw std::logic_error("Only a price slot is bought");
    if (isOpened || getMoneyCallback() < price) return;
    // Paid before opening, because opening refreshes the other slots and the counter, which must
    // see the reduced balance.
    spendMoneyCallback(price);
    Open();
}

void ThreeItemShopRewardSlot::Open() {
    if (currentMode == Mode::Ads) {
        Show(adsOpened, true);
        rewardVideoButton->sceneObject->SetActive(false);
    } else {
        Show(priceOpened, true);
        priceButton->sceneObject->SetActive(false);
    }
    Show(priceButtonRoot, false);
    Show(adsButtonRoot, false);
    Show(notEnoughTicketsRoot, false);
    // Set before the callback, in which the screen refreshes every slot; this one must count as
    // opened by then.
    isOpened = true;
    if (onOpen) onOpen(*info);
}

// A tap on the slot's body buys a price slot that can be afforded. On a video slot it does
// nothing, so the video starts from its own button.
void ThreeItemShopRewardSlot::CommonButton_OnClick() {
    if (!isOpened && currentMode == Mode::Price && CanBeOpened()) OpenForMoney();
}

// The opened test keeps a repeated success from granting the reward twice.
void ThreeItemShopRewardSlot::RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result == AdActionResultType::Success && !isOpened) Open();
}

void ThreeItemShopRewardSlot::OnEnable() {
    Behaviour::OnEnable();
    priceButton->OnClick.AddOnce(this, &ThreeItemShopRewardSlot::PriceButton_OnClick);
    commonButton->OnClick.AddOnce(this, &ThreeItemShopRewardSlot::CommonButton_OnClick);
    rewardVideoButton->OnRewardedVideoButtonShow.AddOnce(
        this, &ThreeItemShopRewardSlot::RewardVideoButton_OnRewardedVideoButtonShow);
}

void ThreeItemShopRewardSlot::OnDisable() {
    priceButton->OnClick.Remove(this, &ThreeItemShopRewardSlot::PriceButton_OnClick);
    commonButton->OnClick.Remove(this, &ThreeItemShopRewardSlot::CommonButton_OnClick);
    rewardVideoButton->OnRewardedVideoButtonShow.Remove(
        this, &ThreeItemShopRewardSlot::RewardVideoButton_OnRewardedVideoButtonShow);
    Behaviour::OnDisable();
}

void ThreeItemShopView::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("player", player);
    visit("seller", seller);
    visit("cameraAnchor", cameraAnchor);
    visit("walkDistance", walkDistance);
}

void ThreeItemShopView::CheckContent() {
    if (!player || !seller) throw ContentError("the shop's scene needs its player and its seller");
}

// Remembers the authored place before OnEnable shifts the player, so repeated walks start from the
// same point and don't drift.
void ThreeItemShopView::Awake() {
    savedPlayerLocalPosition = player->transform->LocalPosition();
}

void ThreeItemShopView::OnEnable() {
    Behaviour::OnEnable();
    player->SetBool(IsWalking, true);
    Transform* walker = player->transform;
    // Steps back from the saved place by walkDistance, against the way the player faces, so that
    // the walk leads forward to it.
    walker->SetLocalPosition(savedPlayerLocalPosition - walker->LocalRotation() * Vector3(0, 0, 1) * walkDistance);
    Tweens::LocalMove(walker, savedPlayerLocalPosition, 0.75f)
        .SetEase(Ease::OutSine)
        .SetId(this)
        .OnComplete({this, [this] {
                         // Greets on arrival, and only then starts the idle variations.
                         player->SetBool(IsWalking, false);
                         player->SetTrigger(Welcome);
                         seller->SetTrigger(Welcome);
                         ResetVariance();
                     }});
}

// Killing the tweens can leave the player midway; the next OnEnable places it anew from the saved
// position.
void ThreeItemShopView::OnDisable() {
    player->SetBool(IsWalking, false);
    Tweens::Kill(this);
    Behaviour::OnDisable();
}

void ThreeItemShopView::PlayBuyingAnimation() {
    player->SetTrigger(OnBuy);
    seller->SetTrigger(OnBuy);
    ResetVariance();
}

// Drops the pending timers before starting new ones. Without that, each purchase would add another
// pair, and a variation could cut into the buying animation.
void ThreeItemShopView::ResetVariance() {
    Tweens::Kill(this);
    // The ranges differ, so the two characters seldom move together: 8 to 11 seconds for the
    // player, 5 to 8 for the seller.
    StartVariance(player, 8, 11);
    StartVariance(seller, 5, 8);
}

// Repeats by scheduling itself again with a new random wait after each trigger. The chain ends
// when the animator is gone or the view's tweens are killed.
void ThreeItemShopView::StartVariance(Animator* character, float cooldownMin, float cooldownMax) {
    const Ref<Animator> animator = character;
    Tweens::DelayedCall(Random::Range(cooldownMin, cooldownMax),
                        {this,
                         [this, animator, cooldownMin, cooldownMax] {
                             if (!animator) return;
                             animator->SetTrigger(Variance);
                             StartVariance(animator, cooldownMin, cooldownMax);
                         }},
                        false)
        .SetId(this);
}

void ThreeItemShopScreenBase::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("shopViewTemplate", shopViewTemplate);
    visit("defaultShopViewRoot", defaultShopViewRoot);
    visit("buttonClose", buttonClose);
    visit("moneyWidget", moneyWidget);
    visit("slots", slots);
    visit("slotsCanvasGroup", slotsCanvasGroup);
    visit("continueButton", continueButton);
    visit("continueCanvasGroup", continueCanvasGroup);
}

void ThreeItemShopScreenBase::CheckContent() {
    UiScreen::CheckContent();
    // Three is fixed by the arrangement of rewards, which returns exactly three.
    if (slots.size() != 3) throw ContentError("the three-item shop needs exactly three slots");
    if (!buttonClose || !continueButton || !slotsCanvasGroup || !continueCanvasGroup || !moneyWidget)
        throw ContentError("the three-item shop needs its close and continue buttons, both groups and its counter");
}

void ThreeItemShopScreenBase::Awake() {
    UiScreen::Awake();
    slotsCanvasGroup->sceneObject->SetActive(true);
    continueCanvasGroup->sceneObject->SetActive(false);
}

// Null settings are accepted and end the setup early, whereas settings of another type throw. It
// can run again on the same screen, reusing the shop view and resetting both groups.
void ThreeItemShopScreenBase::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    const auto* shop = dynamic_cast<const IThreeItemShopScreenSettings*>(given);
    if (given != nullptr && shop == nullptr) throw std::invalid_argument("The shop needs IThreeItemShopScreenSettings");
    settings = Share(shop);
    if (!settings) return;
    moneyWidget->Initialize(settings->GetMoney());

    std::array<std::shared_ptr<Reward>, 3> found;
    // Draws for the last slot first. Pool keys count from 1, so slot 2 uses the prefix followed by
    // 3.
    for (int slot = 2; slot >= 0; --slot) {
        found[static_cast<std::size_t>(slot)] = Reward::CreateFromPool(
            RewardsPoolMetaPrefix + std::to_string(slot + 1), settings->GetRewardsPoolListsSlot(slot),
            settings->ShouldSkipReservedReward(), settings->ShouldReserveReward());
    }
    // The slots' callbacks hold this copy, so the settings live on while a slot may still ask for
    // money.
    const std::shared_ptr<const IThreeItemShopScreenSettings> kept = settings;
    const std::vector<std::shared_ptr<Reward>> arranged =
        ArrangeThreeItemShopRewards(found, [kept](int slot) { return kept->GetRewardForSlot(slot); });

    // Slots keep pointers into this vector, so the host must not resize it while the shop is in
    // use. It needs at least three records.
    std::vector<ThreeItemShopRewardInfo>& infos = settings->RewardInfos();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i >= infos.size())
            throw std::out_of_range(
                fmt::format("The shop has {} slots and only {} reward records", slots.size(), infos.size()));
        ThreeItemShopRewardInfo& record = infos[i];
        record.reward = arranged[i];
        // The last slot takes a video whatever it holds, so one reward can be opened without
        // money.
        record.isAds = (arranged[i] && arranged[i]->Type == RewardType::Currency) || i + 1 == slots.size();
        slots[i]->Initialize(
            &record, [this](ThreeItemShopRewardInfo& opened) { RewardSlot_OnOpen(opened); },
            [kept] { return kept->GetMoney(); }, [kept](int amount) { kept->SpendMoney(amount); },
            settings->CanUseAdsButtonAgainstInactive(), settings->Placement());
    }
    // Built once and kept for later showings. It goes under the settings' root, else the default
    // root, else the screen itself.
    if (!shopView && shopViewTemplate) {
        Transform* parent = settings->Root() != nullptr ? settings->Root() : defaultShopViewRoot.Get();
        if (parent == nullptr) parent = transform;
        shopView = Instantiate(shopViewTemplate.Get(), parent)->GetComponent<ThreeItemShopView>();
    }
    // A fade left from an earlier showing would otherwise go on changing the alpha values set
    // below.
    Tweens::Kill(this);
    slotsCanvasGroup->sceneObject->SetActive(true);
    slotsCanvasGroup->interactable = true;
    slotsCanvasGroup->alpha = 1;
    continueCanvasGroup->alpha = 0;
    continueCanvasGroup->interactable = false;
    continueCanvasGroup->sceneObject->SetActive(false);
}

// Runs inside the slot's Open, after any payment. The reward is settled here, before the popup
// appears, so the popup merely presents it.
void ThreeItemShopScreenBase::RewardSlot_OnOpen(ThreeItemShopRewardInfo& slotInfo) {
    const std::shared_ptr<Reward> reward = slotInfo.reward;
    if (reward && reward->Type == RewardType::Content) {
        if (IRewardsPool* pool = RewardsPool::Service()) pool->MarkAsReceived(reward->Id);
    }
    if (settings) settings->OnOpen(reward);
    // Follows the host's OnOpen, so that a balance changed there counts. Having 50 and buying for
    // 30 leaves 20, and a slot priced at 40 is now out of reach.
    for (ThreeItemShopRewardSlot* slot : slots) slot->RefreshLabels();
    if (settings) moneyWidget->SetMoneyCount(settings->GetMoney());
    PopupUnlockSettings unlock;
    if (reward) {
        unlock.rewardAmount = reward->Amount;
        unlock.rewardObject = reward->PreviewObject;
        if (!reward->PreviewObject) unlock.rewardSprite = reward->Icon;
    }
    unlock.onScreenHide = {this, &ThreeItemShopScreenBase::OnNewItemUnlockPanelClose};
    CreatePopupUnlock(unlock);
}

// A slot counts as left if it is unopened and is either a video slot or affordable. Price slots
// beyond the balance don't hold the shop open.
void ThreeItemShopScreenBase::ReactOnUnlock() {
    if (shopView) shopView->PlayBuyingAnimation();
    const bool anyLeft = std::ranges::any_of(
        slots, [](ThreeItemShopRewardSlot* slot) { return !slot->IsOpened() && slot->CanBeOpened(); });
    if (anyLeft) return;
    // Switched off before the fade, so slots can't be pressed while they vanish.
    slotsCanvasGroup->interactable = false;
    Tweens::Fade(slotsCanvasGroup, 0, 0.3f)
        .SetId(this)
        .OnComplete({this, [this] {
                         slotsCanvasGroup->sceneObject->SetActive(false);
                         // Activated at zero alpha and then faded in, so the button doesn't flash
                         // up at full strength.
                         continueCanvasGroup->sceneObject->SetActive(true);
                         continueCanvasGroup->alpha = 0;
                         continueCanvasGroup->interactable = true;
                         Tweens::Fade(continueCanvasGroup, 1, 0.3f).SetId(this);
                     }});
}

void ThreeItemShopScreenBase::CreatePopupUnlock(const IScreenSettings& unlock) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &unlock);
}

// Serves the close and the continue button alike.
void ThreeItemShopScreenBase::ButtonClose_OnClick() {
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    if (settings) settings->OnClose();
}

void ThreeItemShopScreenBase::OnEnable() {
    UiScreen::OnEnable();
    buttonClose->OnClick.AddOnce(this, &ThreeItemShopScreenBase::ButtonClose_OnClick);
    continueButton->OnClick.AddOnce(this, &ThreeItemShopScreenBase::ButtonClose_OnClick);
    // The view may sit under a root outside this screen, so it is switched on and off by hand. On
    // the first showing it may not exist yet.
    if (shopView) shopView->sceneObject->SetActive(true);
}

void ThreeItemShopScreenBase::OnDisable() {
    buttonClose->OnClick.Remove(this, &ThreeItemShopScreenBase::ButtonClose_OnClick);
    continueButton->OnClick.Remove(this, &ThreeItemShopScreenBase::ButtonClose_OnClick);
    if (shopView) shopView->sceneObject->SetActive(false);
    UiScreen::OnDisable();
}

// Destroyed explicitly for the same reason: a view under another root would outlive the screen.
void ThreeItemShopScreenBase::OnDestroy() {
    if (shopView) Destroy(shopView->sceneObject);
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
