/*
 * Runs a visit to the chest lottery from the pack to the closing report. SetReward stores the
 * pack, frees the chests and shows the best reward as the bait. A press on a chest reaches
 * Chest_OnShouldReceive, which draws a reward, gives it to the chest, grants it and turns the
 * chests still closed into video ones. No separate list of opened rewards is kept: a reward counts
 * as taken when some chest holds that very object, so the draw, the grant and the lookup of
 * positions all depend on pointer identity.
 */
#include "ui/lottery/RouletteScreen.h"

#include <algorithm>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "core/keys/AudioKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/lottery/RouletteRewardController.h"
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/sound/SoundManager.h"
#include "ui/level/rewards/ProposalScreenSteps.h"
#include "ui/lottery/RouletteElement.h"

namespace Inkvale::Ui {
namespace {

constexpr std::string_view AnalyticsName = "lottery";

// Gives null for a null reward as well as for one that is not a currency, so callers need no check
// of their own.
const CurrencyReward* AsCurrency(const std::shared_ptr<RewardData>& reward) {
    return dynamic_cast<const CurrencyReward*>(reward.get());
}

}  // namespace

void RouletteScreen::BestRewardVisual::Fields(FieldVisitor& visit) {
    visit("rewardType", rewardType);
    visit("root", root);
}

void RouletteScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("nextButton", nextButton);
    visit("rouletteElements", rouletteElements);
    visit("bestRewardVisuals", bestRewardVisuals);
    visit("bestRewardCurrency", bestRewardCurrency);
    visit("bestRewardIcons", bestRewardIcons);
    visit("skipText", skipText);
}

void RouletteScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    ProposalScreenSteps::InitializeHud(*Hud());
}

void RouletteScreen::Show() {
    RewardReceiveScreen::Show();
    ProposalScreenSteps::Enter(*this, *nextButton, *skipText, AnalyticsName);
}

// Chests are torn down first, while the screen is still whole, and each loses its subscription to
// it. The level finish is reported on every teardown, with the same result and progress however
// many chests were opened.
void RouletteScreen::Deinitialize() {
    for (RouletteElement* chest : rouletteElements) {
        if (chest == nullptr) continue;
        chest->Deinitialize();
        chest->OnShouldReceive.RemoveAll(this);
    }
    Tweens::Kill(this);
    currentReward.clear();
    Hud()->DeinitializeCurrencyRefresh();
    RewardReceiveScreen::Deinitialize();
    CommonEvents::SendLevelFinish(DescribeAsLevel(), {.result = "close", .time = SecondsOpen(), .progress = 100});
}

// Chests already received are passed over, so turning the buttons back on in the middle of a visit
// does not make an opened chest pressable again.
void RouletteScreen::InitializeButtons() {
    for (RouletteElement* chest : rouletteElements) {
        if (chest != nullptr && !chest->IsReceived()) chest->InitializeButtons();
    }
    nextButton->OnClick.AddOnce(this, &RouletteScreen::NextButton_OnClick);
}

void RouletteScreen::DeinitializeButtons() {
    for (RouletteElement* chest : rouletteElements) {
        if (chest != nullptr) chest->DeinitializeButtons();
    }
    nextButton->OnClick.RemoveAll(this);
}

// The pack is matched to the chests by count only. No reward is tied to a chest here, since each
// is drawn at the opening.
void RouletteScreen::SetReward(const RewardList& pack) {
    currentReward = pack;
    if (pack.size() != rouletteElements.size()) {
        CustomDebug::LogFormat("Reward pack and UI cells length not equal in {0}", Name());
        Hide();
    }
    for (RouletteElement* chest : rouletteElements) {
        if (chest == nullptr) continue;
        chest->InitializeVideoButton();
        chest->SetState(UiRewardElement::State::Free);
        chest->RefreshVisual();
        chest->OnShouldReceive.AddOnce(this, &RouletteScreen::Chest_OnShouldReceive);
    }
    SetSkipTerm(IngameData::Settings().commonRewardSettings->nothingReceivedSkipKey);

    std::shared_ptr<RewardData> best = FindBestReward(currentReward);
    // Without a best reward the visuals, the text and the icons below stay as they were.
    if (!best) return;
    // Several kinds may share a root: it shows when any of them is the best reward's.
    for (const BestRewardVisual& visual : bestRewardVisuals) {
        // Hiding needs a pass of its own. If two kinds share a root and the first is the best
        // reward's, a single loop would show the root for the first entry and hide it again for
        // the second.
        if (visual.root) visual.root->SetActive(false);
    }
    for (const BestRewardVisual& visual : bestRewardVisuals) {
        if (visual.root && visual.rewardType == best->Type()) visual.root->SetActive(true);
    }
    if (const CurrencyReward* currency = AsCurrency(best); currency && bestRewardCurrency)
        bestRewardCurrency->SetText(currency->UiPlusRewardText());
    const Ref<Sprite> sprite = best->GetUiSprite();
    for (Image* icon : bestRewardIcons) {
        icon->sprite = sprite;
        icon->SetNativeSize();
    }
}

// Finds the chest that holds this very object, so an equal reward from elsewhere does not match.
// With no such chest the result is a default vector.
Vector3 RouletteScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    for (const RouletteElement* chest : rouletteElements) {
        if (chest != nullptr && chest->GetRewardData().get() == reward) return chest->RewardIconPosition();
    }
    return {};
}

// Works in two passes. The first returns the earliest special reward in pack order, whatever the
// amounts. The second looks at currencies alone and takes the largest. For example, a pack of 500
// of an ordinary currency, 5 Premium and a weapon skin gives the skin; without the skin it gives
// the 5 Premium. The result is null when the pack has neither a special reward nor a currency.
std::shared_ptr<RewardData> RouletteScreen::FindBestReward(const RewardList& pack) {
    for (const auto& reward : pack) {
        if (!reward) continue;
        if (const CurrencyReward* currency = AsCurrency(reward)) {
            if (currency->currencyType == CurrencyType::MansionHammers ||
                currency->currencyType == CurrencyType::RollBones)
                return reward;
        } else if (reward->Type() == RewardType::ShooterSkin || reward->Type() == RewardType::WeaponSkin) {
            return reward;
        }
    }
    // One Premium entry anywhere rules out the other currencies, because amounts of different
    // currencies do not compare by worth.
    const bool hasPremium = std::ranges::any_of(pack, [](const auto& reward) {
        const CurrencyReward* currency = AsCurrency(reward);
        return currency != nullptr && currency->currencyType == CurrencyType::Premium;
    });
    std::shared_ptr<RewardData> best;
    for (const auto& reward : pack) {
        const CurrencyReward* currency = AsCurrency(reward);
        if (currency == nullptr || (hasPremium && currency->currencyType != CurrencyType::Premium)) continue;
        // The comparison is strict, so of two equal amounts the earlier one in the pack wins. The
        // same pack therefore gives the same object at each call, which DrawReward needs to tell
        // whether the best is taken.
        if (!best || currency->value > AsCurrency(best)->value) best = reward;
    }
    if (!best) CustomDebug::Log("No best reward data found");
    return best;
}

// Changes nothing: the reward counts as taken only after the caller has put it into a chest. The
// result is null when no reward remains to be drawn.
std::shared_ptr<RewardData> RouletteScreen::DrawReward() const {
    RewardList remaining;
    int taken = 0;
    for (const auto& reward : currentReward) {
        if (!reward) continue;
        // The comma expression gives both branches the type int, which the conditional operator
        // needs here.
        IsTaken(reward.get()) ? ++taken : (remaining.push_back(reward), 0);
    }
    std::shared_ptr<RewardData> best = FindBestReward(currentReward);
    const auto uniform = [](const RewardList& rewards) -> std::shared_ptr<RewardData> {
        if (rewards.empty()) return nullptr;
        return rewards[Random::Range(0, static_cast<int>(rewards.size()))];
    };
    // Once the best is out, or when there is none, the rest are drawn with equal chances.
    if (!best || IsTaken(best.get())) return uniform(remaining);

    const auto* lottery = GameServices::Instance()->ProposalService()->RouletteRewardController();
    // Turns the count of shows into an index from zero: a count of 1 gives index 0. The number of
    // rewards already taken goes in beside it, so the first chest of the first show asks with 0
    // and 0. The -1 is never passed on, as the null check comes first.
    const int showIndex = lottery != nullptr ? lottery->ShowsCount() - 1 : -1;
    if (lottery != nullptr && lottery->Settings()->ShouldGiveBestReward(showIndex, taken)) return best;
    // A failed roll excludes the best from this draw only. With A, B and the best remaining, A and
    // B get one half each, and the best is back in question at the next chest.
    RewardList others = RewardDataUtility::Except(remaining, {best});
    // With only the best reward left, a failed roll still has to give the chest something.
    return others.empty() ? best : uniform(others);
}

LevelEventInfo RouletteScreen::DescribeAsLevel() const {
    return ProposalScreenSteps::DescribeAsLevel(AnalyticsName);
}

void RouletteScreen::SetSkipTerm(std::string_view term) const {
    ProposalScreenSteps::SetSkipTerm(*skipText, term);
}

// Expects a reward that is not null. A closed chest holds null, so a null argument would match it
// and look taken.
bool RouletteScreen::IsTaken(const RewardData* reward) const {
    return std::ranges::any_of(rouletteElements, [reward](const RouletteElement* chest) {
        return chest != nullptr && chest->GetRewardData().get() == reward;
    });
}

// The reward must not be null. Currency goes through the base screen's handler, while other kinds
// are opened and applied here, in that order.
void RouletteScreen::Grant(const std::shared_ptr<RewardData>& reward) {
    if (reward->Type() == RewardType::Currency) {
        OnShouldApplyReward(reward);
    } else {
        reward->Open();
        reward->Apply();
    }
    // What a chest gave must survive the game being killed right after.
    CustomPreferenceStore::Commit();
}

void RouletteScreen::Chest_OnShouldReceive(UiRewardElement* cell, UiRewardElement::RecievePlacement) {
    auto* chest = static_cast<RouletteElement*>(cell);
    // A chest opens once, however often its buttons are pressed.
    if (chest->IsReceived() || chest->GetRewardData()) return;
    chest->OnShouldReceive.RemoveAll(this);
    chest->DeinitializeButtons();

    // The draw must come before Initialize. Once the chest holds the reward, IsTaken counts it,
    // and the draw has to see only the chests opened earlier.
    const std::shared_ptr<RewardData> reward = DrawReward();
    chest->Initialize(reward);
    // Named by the chest: each opens once in a visit.
    const auto opened = std::ranges::find(rouletteElements, chest, &Ref<RouletteElement>::Get);
    // The claim's number is the chest's place in the list, so the third chest claims 2. The named
    // object lives to the end of the handler and so covers the payment and the events after it.
    const Journal::Claim claim(OfferClaim(static_cast<int>(opened - rouletteElements.begin())));
    if (reward) {
        OnOfferPaying.Raise();
        Grant(reward);
    }
    // Set before the loop so that this chest is skipped in it. The first opening moves the others
    // up and makes them video chests; at later openings they are already for video, so the move is
    // not played twice.
    chest->SetState(UiRewardElement::State::Received);
    for (RouletteElement* other : rouletteElements) {
        if (other == nullptr || other->IsForVideo() || other->IsReceived()) continue;
        other->PlayMoveupAnimation();
        other->SetState(UiRewardElement::State::ForVideo);
    }
    SetSkipTerm(IngameData::Settings().commonRewardSettings->somethingReceivedSkipKey);
    // Raised even when nothing was drawn, so listeners must be ready for a null reward.
    OnShouldRewardReceive.Raise(reward.get());
}

void RouletteScreen::NextButton_OnClick() {
    nextButton->OnClick.Remove(this, &RouletteScreen::NextButton_OnClick);
    Hide();
}

}  // namespace Inkvale::Ui
