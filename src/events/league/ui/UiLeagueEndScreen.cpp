/*
 * Shows the result of a finished period as rows that fly in one after another, followed by the
 * button that closes the screen. Initialize has to run before FillLeaderBord, because it makes the
 * row maker, finds the controller and settles the league that the rows and the header use.
 * FillLeaderBord builds the rows transparent and hands them to FlyInRoutine through the shared
 * elements list. Deinitialize empties that list and stops whatever is still running for the
 * screen.
 */
#include "events/league/ui/UiLeagueEndScreen.h"

#include <algorithm>

#include "core/content/Content.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "events/EventLookups.h"
#include "events/league/LeagueExtensions.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/LeagueElements.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "presentation/scrolling/ShowAndMoveElementsHelper.h"

namespace Inkvale {

void UiLeagueEndScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("idleEffects", idleEffects);
    visit("headerLocalizeText", headerLocalizeText);
    visit("cupSkeletonGraphic", cupSkeletonGraphic);
    visit("contentRoot", contentRoot);
    visit("startShowRoot", startShowRoot);
    visit("greatJobLocalizeText", greatJobLocalizeText);
    visit("nextButton", nextButton);
}

void UiLeagueEndScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    elementMaker = std::make_shared<LeagueElements>(Content::Storage().Get());
    controller = EventLookups::League(*GameServices::Instance()->ProposalService());
    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
    // Without a league controller the cup and header are left as they are, and FillLeaderBord
    // returns at once as well.
    if (!controller) return;
    const LeagueReachController& reach = *controller->LeagueReachController();
    // Just promoted: the period was played in the league below.
    currentLeagueType = reach.WasNewLeagueReached() ? LeagueExtensions::GetPreviousLeague(reach.ReachedLeague())
                                                    : reach.ReachedLeague();
    if (cupSkeletonGraphic) {
        const LeagueVisualSettings& visuals = *controller->VisualSettings();
        // The idle animation is started from the callback of the show animation. Its key is
        // captured by value, since this local string may be gone when the callback runs.
        const std::string idle = visuals.FindIdleWhiteAnimationKey(currentLeagueType);
        SkeletonUtility::SafeSetAnimation(
            cupSkeletonGraphic, visuals.FindShowWhiteAnimationKey(currentLeagueType), 0, false,
            {this, [this, idle] { SkeletonUtility::SafeSetAnimation(cupSkeletonGraphic, idle, 0, true); }});
    }
    RefreshVisual();
}

void UiLeagueEndScreen::InitializeButtons() {
    nextButton->OnClick.AddOnce(this, &UiLeagueEndScreen::NextButton_OnClick);
}

void UiLeagueEndScreen::DeinitializeButtons() {
    nextButton->OnClick.RemoveAll(this);
}

void UiLeagueEndScreen::FillLeaderBord(const std::optional<Places>& places) {
    if (!controller) return;
    LeagueLeaderBoard& board = *controller->LeaderBoard();
    for (const auto& item : board.TournamentResult()) {
        // Positions on the board count from 0 and row numbers from 1, so position 0 becomes number
        // 1.
        const bool promoted = board.IsNextLeagueAchived(item->Id());
        CreateRow(board.GetPosition(item->Id()) + 1, *item, promoted, places);
    }
    // This pass comes after CreateRow because Initialize on a row decides from the reward already
    // set whether its pet root stays visible. Zero alpha hides a row while leaving it active, so
    // it still has a place in the layout to fly to.
    for (UiLeagueLeaderBoardElement* row : elements) {
        row->Initialize();
        if (auto* group = row->sceneObject->GetComponent<CanvasGroup>().Get()) group->alpha = 0.0f;
    }
    // The routine first waits for the end of the frame, so the button and the label below are
    // hidden before it can show them again.
    scrollRoutine = BehaviourLifecycle::PlayRoutine(FlyInRoutine());
    nextButton->sceneObject->SetActive(false);
    if (greatJobLocalizeText) greatJobLocalizeText->SetActive(false);
    RefreshVisual();
}

void UiLeagueEndScreen::CreateRow(int number, const LeaderBoardItem& item, bool isPromoted,
                                  const std::optional<Places>& places) {
    const auto row = elementMaker ? elementMaker->CreateUiLeagueEndElement(contentRoot.Get()) : nullptr;
    if (!row) return;
    // The order matters: SetupLeagueType reads the owner type and the controller to find its icon,
    // SetupNumber needs the controller for the place sprite, and the reward roots are later given
    // the next-league flag.
    row->SetupOwnerType(item.ItemType());
    row->SetupController(controller);
    row->SetupLeagueType(currentLeagueType);
    row->SetupNumber(number);
    row->SetupShooterType(item.SkinType());
    row->SetupNickName(item.NickName());
    row->SetupSkullsCount(item.SkullsCount());
    row->SetupNextLeagueAchived(isPromoted);

    RewardList placeRewards;
    if (places) {
        // Records count places from 0: the one with boardPosition 2 pays the row numbered 3. A
        // place with no record keeps an empty reward list.
        const auto found =
            std::ranges::find_if(*places, [&](const auto& place) { return place.boardPosition + 1 == number; });
        if (found != places->end()) placeRewards = found->rewardDataSerialization.Data();
    }
    // Pet skins are left out of the ordinary rewards because they have a root of their own, filled
    // further down.
    const RewardList shown = RewardDataUtility::Where(
        placeRewards, [](const RewardData& reward) { return reward.Type() != RewardType::PetSkin; });
    RewardList rowRewards =
        RewardDataUtility::Where(shown, [](const RewardData& reward) { return reward.Type() != RewardType::Currency; });
    // One entry for each currency, with the sum of its amounts.
    for (CurrencyType type : PlayerCurrencyData::PlayerTypes) {
        float sum = 0.0f;
        // Kept apart from the sum, so a currency whose amounts add up to 0 still gets an entry
        // while an absent one gets none. Amounts of 50 and 25 in one currency give a single entry
        // of 75, placed after the other rewards.
        bool any = false;
        for (const auto& reward : shown) {
            if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
                currency && currency->currencyType == type) {
                sum += currency->value;
                any = true;
            }
        }
        if (!any) continue;
        auto total = Make<CurrencyReward>();
        total->currencyType = type;
        total->value = sum;
        rowRewards.push_back(std::move(total));
    }
    // False keeps the main reward in the list, even for the first place.
    row->SetupRewardVisual(rowRewards, false);
    // Searches the unfiltered list, as the pet skin has been removed from the other one. The first
    // match is the one shown.
    const auto pet = std::ranges::find_if(
        placeRewards, [](const auto& reward) { return reward && reward->Type() == RewardType::PetSkin; });
    if (pet != placeRewards.end()) row->SetupEndLeagueIcon(*pet);
    row->RefreshVisual();
    elements.push_back(row);
}

Routine UiLeagueEndScreen::FlyInRoutine() {
    // The rows' anchored positions are read below as the targets of the move, so the frame that
    // created the rows is allowed to end first.
    co_await Wait::EndOfFrame();
    const LeagueVisualSettings& visuals = *controller->VisualSettings();
    // The loop holds a reference into the list across its waits, so the list must not grow or be
    // cleared while the routine can still resume.
    for (const Ref<UiLeagueLeaderBoardElement>& row : elements) {
        if (!row) continue;
        co_await Wait::Seconds(visuals.startElementsMoveDelay);
        if (!showAndMoveElementsHelper)
            showAndMoveElementsHelper = Make<ShowAndMoveElementsHelper>(visuals.leagueEndElementMoveAnimation,
                                                                        visuals.leagueEndElementAlpfaAnimation);
        // Each row gets a new flag, shared by the callback and the wait, so it lives until both
        // are done with it. The next row starts only after this one has landed.
        auto landed = std::make_shared<bool>(false);
        showAndMoveElementsHelper->MoveLayoutElement(
            startShowRoot->AnchoredPosition(), row->Rect().AnchoredPosition(), row->GetLayoutElement(),
            row->sceneObject->GetComponent<CanvasGroup>(), {this, [landed] { *landed = true; }});
        co_await Wait::Until([landed] { return *landed; });
    }
    // Alpha goes to 0 before the button is activated, so it fades in rather than appearing at full
    // strength.
    if (auto* group = nextButton->sceneObject->GetComponent<CanvasGroup>().Get()) {
        group->alpha = 0.0f;
        visuals.leagueEndButtonAlpfaAnimation.Play({this, [group](float alpha) { group->alpha = alpha; }}, this);
    }
    nextButton->sceneObject->SetActive(true);
    // The label needs exactly three rows; with a fourth one it stays hidden.
    if (greatJobLocalizeText) greatJobLocalizeText->SetActive(elements.size() == 3);
    RefreshVisual();
}

void UiLeagueEndScreen::RefreshVisual() {
    if (!controller || !headerLocalizeText) return;
    headerLocalizeText->SetTerm(controller->VisualSettings()->FindHeaderKey(currentLeagueType));
}

void UiLeagueEndScreen::NextButton_OnClick() {
    // The handler is removed before hiding begins, so further clicks have no effect while the
    // screen closes.
    DeinitializeButtons();
    Hide();
}

void UiLeagueEndScreen::Deinitialize() {
    for (UiLeagueLeaderBoardElement* row : elements) {
        if (row) row->Deinitialize();
    }
    elements.clear();
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    if (showAndMoveElementsHelper) showAndMoveElementsHelper->Deinitialize();
    // The tweens, delayed calls and routine work on this screen's widgets, so they are stopped
    // before the base class tears the screen down.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    scrollRoutine.Stop();
    AnimatorScreen::Deinitialize();
}

}  // namespace Inkvale
