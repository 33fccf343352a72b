#include "events/league/ui/LeagueRewardProposeSequenceElement.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/Journal.h"
#include "events/EventLookups.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/ILeagueProposeScreens.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"
#include "ui/menu/main/ProposeSequence.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

void LeagueRewardProposeSequenceElement::StartSequenceElementExecution(ProposeSequence* playing) {
    sequence = playing;
    Propose();
}

LeagueProposeController* LeagueRewardProposeSequenceElement::League() {
    return EventLookups::League(*GameServices::Instance()->ProposalService());
}

void LeagueRewardProposeSequenceElement::ForgetFinishRewards() {
    LeagueProposeController* league = League();
    if (ILeagueRewardClaimController* claims = league ? league->RewardClaimController() : nullptr)
        claims->MarkFinishRewardsDelivered();
}

void LeagueRewardProposeSequenceElement::Complete() {
    OnCompleteSequenceElement.Raise();
    OnCompleteSequenceElement.Clear();
}

void LeagueRewardProposeSequenceElement::ShowRewards(const RewardList& rewards, std::string_view textKey,
                                                     Callback<> onHidden, const std::string& claim,
                                                     Callback<> onGranted) {
    uiMainMenuScreen->ShowMultipleRewardScreen(
        rewards, textKey, std::move(onHidden), claim,
        {this, [this, onGranted] {
             if (onGranted) onGranted();
             // Granted without the screen, as the menu goes, there is nothing to count up behind.
             if (uiMainMenuScreen && Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::MultipleReward))
                 uiMainMenuScreen->RefreshActualUiHudTop(0.5f);
         }});
}

void LeagueRewardProposeSequenceElement::ShowGranted(const RewardList& rewards, std::string_view textKey,
                                                     Callback<> onHidden) {
    Scheduler::Instance()->CallMethodWithDelay(
        this,
        {this,
         [this, rewards, key = std::string(textKey), onHidden] {
             const Callback<AnimatorView*> afterHidden{this, [this, onHidden](AnimatorView*) {
                                                           Scheduler::Instance()->CallMethodWithDelay(this, onHidden,
                                                                                                      0.0f, false);
                                                       }};
             const Callback<AnimatorView*> hideBegins{this, [this](AnimatorView*) {
                                                          if (uiMainMenuScreen)
                                                              uiMainMenuScreen->RefreshActualUiHudTop(0.5f);
                                                      }};
             const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ShowScreen(
                 ScreenType::MultipleReward, nullptr, afterHidden, nullptr, hideBegins, true);
             auto* shown = dynamic_cast<MultipleRewardScreen*>(screen.Get());
             // Without its screen the queue goes on, and what it was to show waits for the next menu.
             if (shown == nullptr) return Complete();
             shown->SetRewardTextKey(key);
             shown->ShowGranted(rewards);
         }},
        0.0f, false);
}

void LeagueIntermediateRewardProposeSequenceElement::Propose() {
    LeagueProposeController* league = League();
    ILeagueRewardClaimController* claims = league ? league->RewardClaimController() : nullptr;
    if (claims == nullptr || !uiMainMenuScreen) return Complete();
    const std::optional<UnseenLeagueRewards> chest = claims->UnseenChest();
    if (!chest) return Complete();
    const RewardList rewards = chest->Rewards();
    const Callback<> seen{this, [this] {
                              if (LeagueProposeController* league = League()) {
                                  league->RewardClaimController()->ForgetUnseenChest();
                                  CustomPreferenceStore::Commit();
                              }
                              Propose();
                          }};
    // Unreadable by this version: nothing to show, and nothing that showing could mend.
    if (rewards.empty()) return seen();
    ShowGranted(rewards, "", seen);
}

void LeagueFinishRewardProposeSequenceElement::Propose() {
    LeagueProposeController* league = League();
    ILeagueRewardClaimController* claims = league ? league->RewardClaimController() : nullptr;
    RewardList rewards;
    std::optional<std::vector<ILeagueRewardController::PositionRewardData>> rows;
    if (claims == nullptr) return Complete();
    // A period claimed in a game that closed while its end was shown: its rewards come first, once, before a later
    // claim could take their place.
    std::string claim = claims->FinishRewardsClaim();
    // The stored copy stays until the grant, and goes in the same write as it.
    rewards = claims->UndeliveredFinishRewards();
    if (!rewards.empty()) {
        if (!uiMainMenuScreen) {
            const Journal::Claim named(claim);
            RewardDataUtility::OpenRewards(rewards);
            RewardDataUtility::ApplyRewards(rewards);
            claims->MarkFinishRewardsDelivered();
            return Complete();
        }
        return ShowRewards(rewards, league->VisualSettings()->finalRewardTextKey,
                           {this, &LeagueFinishRewardProposeSequenceElement::Propose}, claim,
                           {this, [] { ForgetFinishRewards(); }});
    }
    if (!claims->TryClaimFinishReward(rewards, rows)) return Complete();
    claim = claims->FinishRewardsClaim();

    const Callback<AnimatorView*> onHidden{this, [this, rewards, claim](AnimatorView*) {
                                               LeagueProposeController* league = League();
                                               if (league == nullptr) return Complete();
                                               league->ResetSkullsCountCollectOnLastLevel();
                                               league->LeaderBoard()->Reset();
                                               // The stored copy of the rewards is forgotten only with their
                                               // grant, in one write, so that a game killed before it pays them
                                               // at the next start, once.
                                               // The menu may be gone, hidden with every screen on the way into a
                                               // level or the league: the claimed rewards are the player's all the
                                               // same, and the next visit to the menu shows what else is due.
                                               if (!uiMainMenuScreen) {
                                                   const Journal::Claim named(claim);
                                                   RewardDataUtility::OpenRewards(rewards);
                                                   RewardDataUtility::ApplyRewards(rewards);
                                                   ForgetFinishRewards();
                                                   league->UiMainMenuScreen_OnFinishLeagueClaim();
                                                   return Complete();
                                               }
                                               if (rewards.empty()) {
                                                   ForgetFinishRewards();
                                                   league->UiMainMenuScreen_OnFinishLeagueClaim();
                                                   return Propose();
                                               }
                                               ShowRewards(
                                                   rewards, league->VisualSettings()->finalRewardTextKey,
                                                   {this, &LeagueFinishRewardProposeSequenceElement::OnRewardsShown},
                                                   claim, {this, [] { ForgetFinishRewards(); }});
                                           }};
    const Ref<AnimatorScreen> screen =
        Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::LeagueEnd, nullptr, onHidden,
                                                    {this,
                                                     [rows](AnimatorView* view) {
                                                         auto* end = dynamic_cast<ILeagueEndScreen*>(view);
                                                         if (end != nullptr && rows) end->SetupLeaderBoard(*rows);
                                                     }},
                                                    {this,
                                                     [this](AnimatorView*) {
                                                         if (uiMainMenuScreen)
                                                             uiMainMenuScreen->RefreshActualUiHudTop(0.5f);
                                                     }},
                                                    true);
    // Without its screen the period still ends and pays.
    if (!screen) onHidden(nullptr);
}

void LeagueFinishRewardProposeSequenceElement::OnRewardsShown() {
    // A paying period ends once its rewards are shown, as one without rewards does at once.
    if (LeagueProposeController* league = League()) league->UiMainMenuScreen_OnFinishLeagueClaim();
    Propose();
}

void NewLeagueProposeSequenceElement::Propose() {
    LeagueProposeController* league = League();
    LeagueType reached = LeagueType::None;
    if (league == nullptr || !league->LeagueReachController()->TryClaimNewReachedLeague(reached)) return Complete();
    league->MarkAsProposed();
    if (sequence) sequence->OnComplete.Add(uiMainMenuScreen.Get(), &UiMainMenuScreen::RefreshModeVisual);
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::LeagueChange, nullptr, {this, [this](AnimatorView*) { Propose(); }}, nullptr, nullptr, true);
    if (!screen) return Propose();
    if (auto* change = dynamic_cast<ILeagueChangeScreen*>(screen.Get())) change->Setup(league, reached);
}

}  // namespace Inkvale
