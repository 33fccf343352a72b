/*
 * Runs a shop whose cells are paired by index with a list of rewards. `SetReward` fills the cells
 * and listens to them; a cell's request is paid for first if it costs currency, then `Grant` has
 * the reward applied and `FinishClaim` marks the cell as received. Entering the shop and
 * describing it for analytics go through `ProposalScreenSteps`, under the name that the derived
 * screen gives.
 */
#include "ui/level/rewards/ProposalResultScreen.h"

#include <algorithm>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "core/keys/AudioKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/text/Format.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/sound/SoundManager.h"
#include "ui/level/rewards/ProposalScreenSteps.h"
#include "ui/level/rewards/ShopResultElement.h"

namespace Inkvale {

void ProposalResultScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("nextButton", nextButton);
    visit("resultShopElements", resultShopElements);
    visit("skipText", skipText);
}

void ProposalResultScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    ProposalScreenSteps::InitializeHud(*Hud());
}

void ProposalResultScreen::Show() {
    RewardReceiveScreen::Show();
    ProposalScreenSteps::Enter(*this, *nextButton, *skipText, AnalyticsName());
}

void ProposalResultScreen::Deinitialize() {
    RewardReceiveScreen::Deinitialize();
    for (ShopResultElement* cell : resultShopElements) {
        // The list may hold empty cells, which `SetReward` passes over too.
        if (cell != nullptr) Release(*cell);
    }
    currentReward.clear();
    Hud()->DeinitializeCurrencyRefresh();
    Tweens::Kill(this);
    // The shop is reported like a level, and closing it sends progress 100 even if nothing was
    // taken.
    CommonEvents::SendLevelFinish(DescribeAsLevel(), {.result = "close", .time = SecondsOpen(), .progress = 100});
}

void ProposalResultScreen::InitializeButtons() {
    nextButton->OnClick.AddOnce(this, &ProposalResultScreen::NextButton_OnClick);
}

void ProposalResultScreen::DeinitializeButtons() {
    nextButton->OnClick.RemoveAll(this);
}

void ProposalResultScreen::SetReward(const RewardList& rewards) {
    currentReward = rewards;
    if (Journal::IsOpen()) RecordOffers(rewards);
    // Pairing by index needs equal lengths: three rewards for four cells are logged, and the
    // screen hides with no cell set up.
    if (rewards.size() != resultShopElements.size()) {
        CustomDebug::LogFormat("Reward pack and UI cells length not equal in {0}", Name());
        return Hide();
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ShopResultElement* cell = resultShopElements[i];
        // A gap on either side skips that pair alone, and the later pairs keep their index.
        if (cell == nullptr || !rewards[i]) continue;
        cell->InitializeVideoButton();
        cell->Initialize(rewards[i]);
        cell->InitializeButtons();
        cell->OnShouldReceive.AddOnce(this, &ProposalResultScreen::Cell_OnShouldReceive);
    }
    SetSkipTerm(IngameData::Settings().commonRewardSettings->nothingReceivedSkipKey);
}

void ProposalResultScreen::RecordOffers(const RewardList& rewards) const {
    // What a long run of play was offered, and at what prices, can only be told from the journal: the players who
    // drive it leave the shop without looking.
    Json offers = Json::MakeArray();
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        // Empty entries are left out, so a place in the record can differ from the cell's index:
        // of a reward, a gap and a reward, the last belongs to cell 2 but is recorded at 1.
        if (!reward) continue;
        offers.Push(Json::MakeObject(
            {{"type", EnumName(reward->Type())},
             {"price", reward->IsPurchasable() ? reward->price : 0.0f},
             {"priceType", EnumName(reward->IsPurchasable() ? reward->priceType : CurrencyType::None)}}));
    }
    Journal::Record(JournalKind::Screen, EnumName(GetScreenType()), Json::MakeObject({{"offers", std::move(offers)}}));
}

// Looks the reward up by its address, not its contents, and takes the cell at the same index. A
// reward that is not in the list, an index past the cells or an empty cell gives a default vector.
Vector3 ProposalResultScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    const auto shown = std::ranges::find(currentReward, reward, &std::shared_ptr<RewardData>::get);
    const auto index = static_cast<std::size_t>(shown - currentReward.begin());
    if (shown == currentReward.end() || index >= resultShopElements.size() || !resultShopElements[index]) return {};
    return resultShopElements[index]->RewardIconPosition();
}

LevelEventInfo ProposalResultScreen::DescribeAsLevel() const {
    return ProposalScreenSteps::DescribeAsLevel(AnalyticsName());
}

void ProposalResultScreen::SetSkipTerm(std::string_view term) const {
    ProposalScreenSteps::SetSkipTerm(*skipText, term);
}

// Undoes the setup of a cell. It runs when the cell is granted and again when the screen closes,
// so a granted cell goes through it twice.
void ProposalResultScreen::Release(UiRewardElement& cell) {
    cell.Deinitialize();
    cell.DeinitializeButtons();
    cell.OnShouldReceive.RemoveAll(this);
}

void ProposalResultScreen::Grant(UiRewardElement* cell) {
    // The cell keeps its button until the trail lands, and must not be taken again meanwhile.
    Release(*cell);
    const auto shown = std::ranges::find(resultShopElements, cell, &Ref<ShopResultElement>::Get);
    // Names the claim by the cell's index, so the third cell gives 2. The object lives to the end
    // of this method and so spans both the event and the call that applies the reward, but not a
    // `FinishClaim` that comes later.
    const Journal::Claim claim(OfferClaim(static_cast<int>(shown - resultShopElements.begin())));
    OnOfferPaying.Raise();
    // The callback may run after this method has returned, so it captures the cell as a `Ref` of
    // its own.
    OnShouldApplyReward(cell->GetRewardData(), {this, [this, cell = Ref(cell)] { FinishClaim(cell); }}, true);
}

// Ends a claim once the reward has been applied. The cell and the skip text are brought up to date
// before the listeners of `OnShouldRewardReceive` hear of it.
void ProposalResultScreen::FinishClaim(UiRewardElement* cell) {
    cell->SetState(UiRewardElement::State::Received);
    SetSkipTerm(IngameData::Settings().commonRewardSettings->somethingReceivedSkipKey);
    OnShouldRewardReceive.Raise(cell->GetRewardData().get());
}

void ProposalResultScreen::NextButton_OnClick() {
    // Removed before hiding, so that another press while the screen goes does not call `Hide`
    // again.
    nextButton->OnClick.Remove(this, &ProposalResultScreen::NextButton_OnClick);
    Hide();
}

void ProposalResultScreen::Cell_OnShouldReceive(UiRewardElement* cell, UiRewardElement::RecievePlacement placement) {
    // An offer that costs no currency is granted at once.
    if (!cell->IsForCurrency()) return Grant(cell);

    const RewardData& offer = *cell->GetRewardData();
    // The cell is released only in `Grant`, after the payment has gone through; an unpaid answer
    // changes nothing here, and the cell stays set up.
    Make<CurrencyProposal>(offer.price, offer.priceType, GameServices::Instance()->PlayerStatisticService())
        ->Propose({this, [this, cell = Ref(cell)](bool isPaid) {
                       if (isPaid) Grant(cell);
                   }});
}

}  // namespace Inkvale
