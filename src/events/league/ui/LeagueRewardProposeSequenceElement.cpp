#include "events/league/ui/LeagueRewardProposeSequenceElement.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "events/EventLookups.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueUnseenRewards.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/ILeagueProposeScreens.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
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

void LeagueRewardProposeSequenceElement::Complete() {
    OnCompleteSequenceElement.Raise();
    OnCompleteSequenceElement.Clear();
}

void LeagueRewardProposeSequenceElement::ShowGranted(const RewardList& rewards, std::string_view textKey,
                                                     Callback<> onHidden, Callback<> onMenuGone) {
    Scheduler::Instance()->CallMethodWithDelay(
        this,
        {this,
         [this, rewards, key = std::string(textKey), onHidden, onMenuGone] {
             if (!uiMainMenuScreen || !Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::MainMenu))
                 return onMenuGone ? onMenuGone() : Complete();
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
    if (claims == nullptr || !uiMainMenuScreen) return Complete();
    std::optional<UnseenLeagueEnd> end = claims->UnseenEnd();
    // A period that ended while it could not be claimed, or one held behind the end just shown, is claimed now.
    if (!end && claims->ClaimFinishedPeriod()) {
        CustomPreferenceStore::Commit();
        end = claims->UnseenEnd();
    }
    if (!end) return Complete();
    if (!end->hasEndScreen) return OnEndShown();

    const std::vector<ILeagueRewardController::PositionRewardData> places = end->Places();
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::LeagueEnd, nullptr, {this, [this](AnimatorView*) { OnEndShown(); }},
        {this,
         [places](AnimatorView* view) {
             if (auto* shown = dynamic_cast<ILeagueEndScreen*>(view)) shown->SetupLeaderBoard(places);
         }},
        {this,
         [this](AnimatorView*) {
             if (uiMainMenuScreen) uiMainMenuScreen->RefreshActualUiHudTop(0.5f);
         }},
        true);
    // Without its screen the end goes on to what it paid.
    if (!screen) OnEndShown();
}

void LeagueFinishRewardProposeSequenceElement::OnEndShown() {
    LeagueProposeController* league = League();
    if (league == nullptr) return Complete();
    league->ResetSkullsCountCollectOnLastLevel();
    // Rewards that an older version had claimed may come after the next period began; its board stays as it is.
    if (!league->IsActive()) league->LeaderBoard()->Reset();
    // The board that the end screen showed goes with that screen, in one commit: a start after it shows only what the
    // end paid, and never an end screen of a board that has been reset.
    league->RewardClaimController()->ForgetUnseenEndScreen();
    CustomPreferenceStore::Commit();
    const std::optional<UnseenLeagueEnd> end = league->RewardClaimController()->UnseenEnd();
    const RewardList rewards = end ? end->paid.Rewards() : RewardList{};
    if (rewards.empty()) return OnRewardsShown();
    // Should the menu go first, hidden with every screen on the way into a level or the league, the board was seen and
    // the rewards are the player's already: the end is let go.
    ShowGranted(rewards, league->VisualSettings()->finalRewardTextKey,
                {this, &LeagueFinishRewardProposeSequenceElement::OnRewardsShown},
                {this, &LeagueFinishRewardProposeSequenceElement::OnRewardsShown});
}

void LeagueFinishRewardProposeSequenceElement::OnRewardsShown() {
    // The period ends once what it paid has been shown, as one without rewards does at once.
    if (LeagueProposeController* league = League()) {
        league->RewardClaimController()->ForgetUnseenEnd();
        if (!league->IsActive()) league->UiMainMenuScreen_OnFinishLeagueClaim();
        CustomPreferenceStore::Commit();
    }
    Propose();
}

void NewLeagueProposeSequenceElement::Propose() {
    LeagueProposeController* league = League();
    if (league == nullptr || !league->LeagueReachController()->WasNewLeagueReached()) return Complete();
    const LeagueType reached = league->LeagueReachController()->ReachedLeague();
    league->MarkAsProposed();
    if (sequence) sequence->OnComplete.Add(uiMainMenuScreen.Get(), &UiMainMenuScreen::RefreshModeVisual);
    const Callback<> seen{this, [this] {
                              LeagueType shown = LeagueType::None;
                              if (LeagueProposeController* league = League()) {
                                  league->LeagueReachController()->TryClaimNewReachedLeague(shown);
                                  CustomPreferenceStore::Commit();
                              }
                              Propose();
                          }};
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ShowScreen(
        ScreenType::LeagueChange, nullptr, {this, [seen](AnimatorView*) { seen(); }}, nullptr, nullptr, true);
    if (!screen) return seen();
    if (auto* change = dynamic_cast<ILeagueChangeScreen*>(screen.Get())) change->Setup(league, reached);
}

}  // namespace Inkvale
