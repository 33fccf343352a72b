/*
 * Runs the league board screen: it fills rows from the leaderboard, keeps them ranked and, on
 * opening, moves the player's row from the place last shown to the present one. Initialize makes
 * the element maker that FillPlayers needs, and Show makes the scroll helper that the opening
 * routine needs; SetupController must come before FillPlayers, which does nothing without a
 * controller. Ranking goes by the skulls stored in the rows, not by the leaderboard directly, and
 * the opening relies on this. Deinitialize stops the timers, tweens, scheduled calls and routine
 * that would otherwise go on working on the rows.
 */
#include "events/league/ui/UiLeagueLeaderBoardScreen.h"

#include <algorithm>

#include "core/content/Content.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/services/IMusicService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/UiLayout.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/happyhours/UiLiveOpsEvent.h"
#include "events/league/LeagueExtensions.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueSettings.h"
#include "events/league/ui/LeagueElements.h"
#include "events/league/ui/UiLeagueIntermediateRewardProgressBar.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"
#include "events/league/ui/UiLeagueLeaderBoardElementScrollLocker.h"
#include "events/league/ui/UiLeagueRewardsRoots.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/scrolling/RubberScrollHelper.h"
#include "presentation/scrolling/ScrollElementsMoveUtility.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

// Returns the rows from highest to lowest key, leaving out null ones. The sort is stable, so tied
// rows keep the order they had in the input: a player who draws level with a rival from below
// stays below.
template <class Rows, class Key>
std::vector<UiLeagueLeaderBoardElement*> SortedBy(const Rows& rows, Key key) {
    std::vector<UiLeagueLeaderBoardElement*> sorted;
    for (const auto& row : rows) {
        if (row) sorted.push_back(row.Get());
    }
    std::ranges::stable_sort(sorted, [&](auto* a, auto* b) { return key(*a) > key(*b); });
    return sorted;
}

float Skulls(const UiLeagueLeaderBoardElement& row) {
    return row.SkullsCount();
}

}  // namespace

void UiLeagueLeaderBoardScreen::VisualData::Fields(FieldVisitor& visit) {
    visit("leagueType", leagueType);
    visit("roots", roots);
}

void UiLeagueLeaderBoardScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("visualData", visualData);
    visit("idleEffects", idleEffects);
    visit("closeButton", closeButton);
    visit("infoButton", infoButton);
    visit("leagueLocalizeText", leagueLocalizeText);
    visit("rubberScrollRect", rubberScrollRect);
    visit("eventTrigger", eventTrigger);
    visit("mainReward", mainReward);
    visit("timerSkeletonGraphic", timerSkeletonGraphic);
    visit("timerText", timerText);
    visit("uiLiveOpsEvents", uiLiveOpsEvents);
    visit("leagueSeparator", leagueSeparator);
    visit("nextLeagueBackground", nextLeagueBackground);
    visit("intermediateRewardProgressBar", intermediateRewardProgressBar);
}

void UiLeagueLeaderBoardScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    elementMaker = std::make_shared<LeagueElements>(Content::Storage().Get());
    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
    BehaviourLifecycle::OnUpdate.AddOnce(this, &UiLeagueLeaderBoardScreen::RefreshNextLeagueBackground);
    if (intermediateRewardProgressBar) intermediateRewardProgressBar->Initialize();
}

void UiLeagueLeaderBoardScreen::Show() {
    AnimatorScreen::Show();
    rubberScrollHelper = Make<RubberScrollHelper>(rubberScrollRect.Get(), mainCanvas.Get(), eventTrigger.Get());
    // A timer left running by an earlier Show is stopped before its replacement is made.
    if (timeLeftRefreshTimer && timeLeftRefreshTimer->IsTimerActive()) timeLeftRefreshTimer->Stop();
    timeLeftRefreshTimer =
        Make<LoopedInvokeTimer>(Callback<>::Weak(this, &UiLeagueLeaderBoardScreen::RefreshTimeLeft), 1.0f);
    timeLeftRefreshTimer->Start();
    eventController = EventLookups::LeagueHappyHours(*GameServices::Instance()->ProposalService());
    for (UiLiveOpsEvent* badge : uiLiveOpsEvents) {
        if (!badge) continue;
        badge->Initialize(eventController);
        badge->SetForceProposePlaceAllowed(false);
    }
}

void UiLeagueLeaderBoardScreen::InitializeButtons() {
    // The close button is required, while the info button may be absent from a layout.
    closeButton->OnClick.AddOnce(this, &UiLeagueLeaderBoardScreen::CloseButton_OnClick);
    if (infoButton) infoButton->OnClick.AddOnce(this, &UiLeagueLeaderBoardScreen::InfoButton_OnClick);
}

void UiLeagueLeaderBoardScreen::DeinitializeButtons() {
    closeButton->OnClick.RemoveAll(this);
    if (infoButton) infoButton->OnClick.RemoveAll(this);
}

void UiLeagueLeaderBoardScreen::SetupController(LeagueProposeController* value) {
    controller = value;
    controller->OnFinished.AddOnce(this, &UiLeagueLeaderBoardScreen::Controller_OnLiveOpsFinished);
    // Periodic refreshes pass false, so they rank the player by the present count. Only
    // FillPlayers asks for the remembered one.
    leaderboardRefreshTimer = Make<LoopedInvokeTimer>(Callback<>{this, [this] { RefreshLeaderBoard(false); }},
                                                      controller->Settings()->leaderBoardRefreshPeriod);
    leaderboardRefreshTimer->Start();
    RefreshVisual();
}

void UiLeagueLeaderBoardScreen::RefreshVisual() {
    if (!controller) return;
    const LeagueType league = controller->LeaderBoard()->LeagueType();
    for (const VisualData& data : visualData) {
        for (SceneObject* root : data.roots) {
            // Each entry switches its roots on or off, so a root listed under two leagues ends up
            // as the later entry leaves it.
            if (root) root->SetActive(data.leagueType == league);
        }
    }
    if (leagueLocalizeText) leagueLocalizeText->SetTerm(controller->VisualSettings()->FindHeaderKey(league));
    RefreshTimeLeft();
    RefreshIntermediateReward();
}

void UiLeagueLeaderBoardScreen::RefreshTimeLeft() {
    // Show starts the timer that calls this, which can be before a controller is set.
    // RefreshVisual calls it as well, so the text does not wait for the next tick.
    if (!controller) return;
    if (timerText) timerText->SetText(controller->TimeUi());
    if (timerSkeletonGraphic && eventController)
        timerSkeletonGraphic->GetSkeleton()->SetSkin(eventController->UiTimerSkeletonGraphicSkin());
}

void UiLeagueLeaderBoardScreen::RefreshIntermediateReward() {
    if (!intermediateRewardProgressBar || !controller) return;
    const ILeagueIntermediateRewardController& ladder = *controller->IntermediateRewardController();
    const ILeagueIntermediateRewardController::ShownStage shown = ladder.Shown();
    intermediateRewardProgressBar->SetObjectActive(shown.isActive);
    intermediateRewardProgressBar->SetupReceivedRewards(shown.earnedRewards);
    // An inactive ladder has its bar hidden and its received rewards updated, but bounds, chests
    // and stage stay as they were.
    if (!shown.isActive) return;
    intermediateRewardProgressBar->SetBounds(static_cast<float>(ladder.IntermediateRewardPointsBottomBound()),
                                             static_cast<float>(ladder.PointsTopBound(shown.stage)));
    std::vector<Ref<Sprite>> sprites;
    // A stage without chests yields an empty list, which still goes to the bar in place of the
    // icons of an earlier stage.
    for (ChestType chest : ladder.Chests(shown.stage).value_or(std::vector<ChestType>{}))
        sprites.push_back(controller->VisualSettings()->FindIntermediateLeaderbordChestIcon(chest));
    intermediateRewardProgressBar->SetChestsVisual(sprites);
    // Stages count from 0 in the controller and from 1 on the bar: stage 0 with a last index of 4
    // is passed as 1 of 5.
    intermediateRewardProgressBar->RefreshStage(shown.stage + 1, ladder.LastStageIndex() + 1);
    intermediateRewardProgressBar->UpdateProgress(shown.points, shown.points);
}

void UiLeagueLeaderBoardScreen::FillPlayers() {
    if (!controller || !elementMaker) return;
    const auto items = controller->LeaderBoard()->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A row that cannot be made is skipped, so there may be fewer rows than items.
        // RefreshLeaderBoard pairs them up to the shorter length.
        if (auto row = elementMaker->CreateUiLeagueLeaderBoardElement(&*rubberScrollRect->content))
            elements.push_back(row);
    }
    // Rows get their data before their Initialize. The main reward comes last because it takes the
    // owner type of the first-ranked row.
    RefreshLeaderBoard(true);
    for (UiLeagueLeaderBoardElement* row : elements) {
        if (row) row->Initialize();
    }
    RefreshMainRewardData();
}

void UiLeagueLeaderBoardScreen::RefreshLeaderBoard(bool isFirstShow) {
    if (!controller) return;
    LeagueLeaderBoard& board = *controller->LeaderBoard();
    auto items = board.Items();
    const float previousSkulls = board.SkullsCountOnPreviousLeaderboardShow();
    // On the first show the player is ranked, and shown, with the skulls of the previous visit. If
    // the player went from 40 to 90 and a rival has 60, the board opens with the rival first and
    // the player second at 40; the opening routine then plays the climb. Rivals always use their
    // present count.
    const auto key = [&](const LeagueLeaderBoard::Item& item) {
        return isFirstShow && item->ItemType() == LeaderBordItemType::Player ? previousSkulls : item->SkullsCount();
    };
    std::ranges::stable_sort(items, [&](const auto& a, const auto& b) { return key(a) > key(b); });
    for (std::size_t i = 0; i < std::min(items.size(), elements.size()); ++i) {
        const auto& item = items[i];
        if (!elements[i]) continue;
        SetupElementData(*elements[i], static_cast<int>(i) + 1, item->NickName(), key(item), item->ItemType(),
                         item->SkinType(), board.IsNextLeagueAchived(item->Id()));
    }
    SortElements(0);
    // Rows are filled by place, so after a refresh another row object may be the player's. The
    // locker has to be pointed at it before it checks again.
    UiLeagueLeaderBoardElement* player = PlayerRow();
    if (scrollLocker && player) {
        scrollLocker->SetupElementToMonitor(player);
        scrollLocker->RefreshLocking();
    }
}

void UiLeagueLeaderBoardScreen::SetupElementData(UiLeagueLeaderBoardElement& row, int number,
                                                 const std::string& nickname, float skulls,
                                                 LeaderBordItemType ownerType, ShooterSkinType skin, bool isPromoted) {
    // Rows are filled by place, so a rival that the player ties under the same name hands its row over: the owner
    // counts as a change too.
    if (row.Number() == number && Approximately(row.SkullsCount(), skulls) && row.NickName() == nickname &&
        row.CurrentOwnerType() == ownerType)
        return;
    const LeagueType league = controller->LeaderBoard()->LeagueType();
    // The owner type has to be set before the league type. RefreshVisual comes last, when all
    // values are in place.
    row.SetupOwnerType(ownerType);
    row.SetupController(controller);
    row.SetupLeagueType(league);
    row.SetupNumber(number);
    row.SetupShooterType(skin);
    row.SetupNickName(nickname);
    row.SetupSkullsCount(skulls);
    row.SetupNextLeagueAchived(isPromoted);
    row.SetupRewardVisual(league, number - 1, controller->CurrentLiveOpsId());
    row.RefreshVisual();
}

// Ranks by the counts the rows hold at this moment. OpeningRoutine uses this: it puts another
// count on the player's row, asks for its place and then puts the old count back.
std::vector<UiLeagueLeaderBoardElement*> UiLeagueLeaderBoardScreen::RowsBySkulls() const {
    return SortedBy(elements, Skulls);
}

UiLeagueLeaderBoardElement* UiLeagueLeaderBoardScreen::PlayerRow() const {
    const auto found = std::ranges::find_if(
        elements, [](const auto& row) { return row && row->CurrentOwnerType() == LeaderBordItemType::Player; });
    return found == elements.end() ? nullptr : found->Get();
}

void UiLeagueLeaderBoardScreen::SortElements(int separatorSiblingOffset) {
    if (!controller) return;
    const std::vector<UiLeagueLeaderBoardElement*> sorted = RowsBySkulls();
    // The stored order follows the ranking, so later stable sorts settle ties by the order on
    // show. Null rows drop out here.
    elements.assign(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->transform->SetSiblingIndex(static_cast<int>(i));
    if (leagueSeparator) {
        leagueSeparator->sceneObject->SetActive(
            LeagueExtensions::IsNextLeagueAvailable(controller->LeaderBoard()->LeagueType()));
        // The rows take indexes from 0 first, so this index counts rows alone. With a count of 3
        // and no offset the separator follows the third row. The main reward is put in front
        // afterwards; doing it earlier would shift the separator by one.
        leagueSeparator->SetSiblingIndex(controller->Settings()->CountPositionForNextLeagueAchived +
                                         separatorSiblingOffset);
    }
    if (mainReward) mainReward->transform->SetSiblingIndex(0);
    RefreshNumbers(Skulls);
}

// Numbers the rows from 1 by falling key. Rewards depend on the place, so they change with the
// number, and rows whose number is already right are left alone.
template <class Key>
void UiLeagueLeaderBoardScreen::RefreshNumbers(Key key) {
    const auto sorted = SortedBy(elements, key);
    const LeagueType league = controller->LeaderBoard()->LeagueType();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (sorted[i]->Number() == number) continue;
        sorted[i]->SetupNumber(number);
        sorted[i]->SetupRewardVisual(league, static_cast<int>(i), controller->CurrentLiveOpsId());
    }
}

// Gives the place from 0 among the rows only, or -1 for an element that is not on the board.
int UiLeagueLeaderBoardScreen::GetIndexPosition(const UiLeagueLeaderBoardElement* element) const {
    const auto sorted = RowsBySkulls();
    const auto found = std::ranges::find(sorted, element);
    return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
}

// Lists the content from top to bottom as SortElements lays it out without an offset. The
// separator goes in while the list holds rows only, and is limited to the end when there are too
// few of them. It is listed even when it is switched off.
std::vector<RectTransform*> UiLeagueLeaderBoardScreen::GetOrderedContentRects() const {
    std::vector<RectTransform*> rects;
    for (UiLeagueLeaderBoardElement* row : RowsBySkulls()) rects.push_back(&row->Rect());
    if (leagueSeparator && controller) {
        const auto at = std::min<std::size_t>(controller->Settings()->CountPositionForNextLeagueAchived, rects.size());
        rects.insert(rects.begin() + static_cast<std::ptrdiff_t>(at), leagueSeparator.Get());
    }
    if (mainReward) rects.insert(rects.begin(), &RectTransform::Of(*mainReward));
    return rects;
}

// Gives the index among all the content, not the place. With a main reward and a separator after
// three rows, the second row has index 2 and the fifth has index 6, as the reward and the
// separator both lie above it.
int UiLeagueLeaderBoardScreen::GetIndexPositionForAnimation(const UiLeagueLeaderBoardElement* element) const {
    if (!element) return -1;
    const auto rects = GetOrderedContentRects();
    const auto found = std::ranges::find(rects, &element->Rect());
    return found == rects.end() ? -1 : static_cast<int>(found - rects.begin());
}

void UiLeagueLeaderBoardScreen::RefreshMainRewardData() {
    if (!mainReward || !controller) return;
    mainReward->SetupController(controller);
    const auto sorted = RowsBySkulls();
    // The look follows whoever ranks first. Without rows the owner is None, and without reward
    // data the reward set earlier stays.
    mainReward->SetupOwnerType(sorted.empty() ? LeaderBordItemType::None : sorted.front()->CurrentOwnerType());
    mainReward->RefreshOwnerLook();
    if (auto reward = controller->MainRewardData()) {
        mainReward->SetupRewardData(std::move(reward));
        mainReward->Refresh();
    }
}

Vector2 UiLeagueLeaderBoardScreen::GetElementScrollPosition(const UiLeagueLeaderBoardElement& row) const {
    RectTransform& content = *rubberScrollRect->content;
    const float viewHeight = rubberScrollRect->GetRectTransform().Height();
    // Taking off half the view height brings the row to the middle, and the clamp stops at the
    // ends of the content. With a lowest position of 0, a view of 800 and content of 2000, the
    // range is 0 to 1200: a snap position of 300 gives 0, 1000 gives 600 and 1900 gives 1200.
    float y = rubberScrollHelper->GetSnapPosition(row.transform).y - viewHeight * 0.5f;
    const float lowest = rubberScrollHelper->ScrollTopPosition().y;
    // std::clamp needs its lower limit not to exceed the upper one. Content of 500 in a view of
    // 800 would otherwise give an upper limit of -300.
    const float highest = std::max(lowest, content.Height() - viewHeight);
    y = std::clamp(y, lowest, highest);
    return {content.AnchoredPosition().x, y};
}

void UiLeagueLeaderBoardScreen::ScrollTo(const UiLeagueLeaderBoardElement& row) {
    rubberScrollRect->content->SetAnchoredPosition(GetElementScrollPosition(row));
}

void UiLeagueLeaderBoardScreen::InitialScroll() {
    // The routine is kept so that Deinitialize can stop it while it still waits.
    scrollRoutine = BehaviourLifecycle::PlayRoutine(OpeningRoutine());
}

Routine UiLeagueLeaderBoardScreen::OpeningRoutine() {
    // The player's row and the controller are looked up after the wait, since either may have
    // changed by then.
    co_await Wait::EndOfFrame();
    UiLeagueLeaderBoardElement* row = PlayerRow();
    // A board without rivals has no rows, and nothing to show the player.
    if (!row || !controller) co_return;
    LeagueLeaderBoard& board = *controller->LeaderBoard();
    if (!scrollLocker) {
        scrollLocker = Make<UiLeagueLeaderBoardElementScrollLocker>(row, rubberScrollHelper.get(), elementMaker);
        scrollLocker->Initialize();
    }
    const float current = board.PlayerData().SkullsCount();
    const float previous = board.SkullsCountOnPreviousLeaderboardShow();
    // The present count goes on the row just long enough to learn its new place and content index.
    // The earlier count then returns, because the row has to start from where it was last seen.
    row->SetupSkullsCount(current);
    const int newPlace = GetIndexPosition(row);
    const int target = GetIndexPositionForAnimation(row);
    row->SetupSkullsCount(previous);
    const int oldPlace = board.PreviousLeaderBoardPosition();
    targetPlayerSiblingIndexAnimation = target;
    const LeagueVisualSettings& visuals = *controller->VisualSettings();

    if (newPlace == oldPlace) {
        // The place is the same but rivals may have moved. Suppose the player had 40 against 30
        // and now has 70 against 60: ranked by the old 40, the row would fall below the rival. So
        // the sort uses the present count, and the old one comes back only as the start of the
        // count-up.
        row->SetupSkullsCount(current);
        SortElements(0);
        UiLayout::RebuildNow(*rubberScrollRect->content);
        ScrollTo(*row);
        scrollLocker->RefreshLocking();
        row->SetupSkullsCount(previous);
        PlayScrollStartAnimation();
    } else {
        const int oldIndex = board.PreviousLeaderBoardAnimationPosition();
        const int separatorIndex = leagueSeparator ? leagueSeparator->SiblingIndex() : 0;
        // A row that crosses the separator changes how many rows lie above it, so the separator is
        // set one off beforehand and ends up right after the move. With a count of 3, a player
        // about to drop below it needs four rows above it now, which leaves three later; a player
        // about to climb needs two, which become three. All three indexes count the whole content.
        const int offset = oldIndex < separatorIndex && target > separatorIndex   ? 1
                           : oldIndex > separatorIndex && target < separatorIndex ? -1
                                                                                  : 0;
        SortElements(offset);
        // The main reward changes its look only when first place is won or lost. Coming from
        // another place means that the player takes it; leaving it hands the look to a bot.
        if ((newPlace == 0 || oldPlace == 0) && mainReward) {
            mainReward->SetupOwnerType(oldPlace != 0 ? LeaderBordItemType::Player : LeaderBordItemType::Bot);
            mainReward->PlayGraphicChangeAnimation();
        }
        // A periodic refresh would refill and sort the rows in the middle of the move.
        // FinishPlayerRowMove starts the timer again.
        if (leaderboardRefreshTimer) leaderboardRefreshTimer->Stop();
        scrollLocker->StartChecking();
        visuals.playerElementMoveScaleAnimation.Play(
            {row, [row](Vector3 scale) { row->transform->SetLocalScale(scale); }}, this);
        Scheduler::Instance()->CallMethodWithDelay(this, &UiLeagueLeaderBoardScreen::MovePlayerRow,
                                                   visuals.startElementsMoveDelay);
        // Sorting has changed the layout, and the scroll position is worked out from it, so the
        // rebuild has to come first.
        UiLayout::RebuildNow(*rubberScrollRect->content);
        ScrollTo(*row);
    }
    // The count starts at once if the place is unchanged, and otherwise together with the row's
    // move.
    PlaySkullsCountUp(newPlace == oldPlace ? 0.0f : visuals.startElementsMoveDelay, previous, current);
    // Stored now, before the animations end, so that a screen closed early does not play the same
    // change again next time.
    board.SetPreviousLeaderBoardPosition(newPlace);
    board.SetPreviousLeaderBoardAnimationPosition(target);
    board.SetSkullsCountOnPreviousLeaderboardShow(current);
    UiLayout::RebuildNow(*rubberScrollRect->content);
    RefreshNextLeagueBackground();
}

void UiLeagueLeaderBoardScreen::MovePlayerRow() {
    // This runs after a delay, so the row is looked up afresh.
    UiLeagueLeaderBoardElement* row = PlayerRow();
    if (!row || !controller) return;
    ScrollTo(*row);
    const LeagueVisualSettings& visuals = *controller->VisualSettings();
    if (!scrollElementsMoveUtility)
        scrollElementsMoveUtility =
            Make<ScrollElementsMoveUtility>(visuals.elementsMoveAnimation, visuals.elementsMoveSizeAnimation);
    scrollElementsMoveUtility->MoveLayoutElement(
        &*rubberScrollRect->content, row->GetLayoutElement(), targetPlayerSiblingIndexAnimation,
        {this,
         [this](Vector3) {
             // At every step the view follows the row, and numbers go by height on the content:
             // rows at -100 and -200 get 1 and 2. Skulls would not do here, because the count-up
             // runs on its own timing.
             if (UiLeagueLeaderBoardElement* moving = PlayerRow()) ScrollTo(*moving);
             RefreshNumbers([](const UiLeagueLeaderBoardElement& r) { return r.Rect().AnchoredPosition().y; });
         }},
        Callback<>::Weak(this, &UiLeagueLeaderBoardScreen::FinishPlayerRowMove));
}

void UiLeagueLeaderBoardScreen::FinishPlayerRowMove() {
    UiLeagueLeaderBoardElement* row = PlayerRow();
    if (!row || !controller) return;
    // Plays the scale animation backwards, undoing the enlargement started by OpeningRoutine.
    controller->VisualSettings()->playerElementMoveScaleAnimation.Play(
        {row, [row](Vector3 scale) { row->transform->SetLocalScale(scale); }}, this, nullptr, true);
    // The count-up may still be on its way, so the final count is set before the sort. The sort
    // has no offset and puts the separator at its regular index.
    row->SetupSkullsCount(controller->LeaderBoard()->PlayerData().SkullsCount());
    SortElements(0);
    if (scrollLocker) {
        // Frame checks end with the move, and one last check settles the pinned copy for the final
        // position.
        scrollLocker->FinishChecking();
        scrollLocker->RefreshLocking();
    }
    if (leaderboardRefreshTimer) leaderboardRefreshTimer->Start();
    PlayScrollStartAnimation();
}

void UiLeagueLeaderBoardScreen::PlaySkullsCountUp(float delay, float from, float to) {
    UiLeagueLeaderBoardElement* row = PlayerRow();
    if (!row) return;
    // Works on a copy, so the delay and the end values do not change the shared settings. The
    // caller makes sure that there is a controller.
    skullsCountUp = controller->VisualSettings()->elementsSkullsAnimation;
    skullsCountUp.delay = delay;
    skullsCountUp.SetupBeginValue(from);
    skullsCountUp.SetupEndValue(to);
    skullsCountUp.Play({row, [row](float value) { row->SetupSkullsCount(value); }}, this);
}

void UiLeagueLeaderBoardScreen::PlayScrollStartAnimation() {
    if (!controller) return;
    LeagueLeaderBoard& board = *controller->LeaderBoard();
    // Plays once for a board: the flag is set when the scroll has ended or when the screen closes.
    if (board.PlayerData().WasPlayerElementAnimatedOnStart()) return;
    // Scrolling by hand is off until PulseLeadingEntries turns it on again. The locker checks each
    // frame meanwhile, as a tween moves the content.
    rubberScrollRect->SetEnabled(false);
    if (scrollLocker) scrollLocker->StartChecking();
    VectorAnimation scroll = controller->VisualSettings()->startScrollAnimation;
    rubberScrollHelper->Scroll(rubberScrollHelper->ScrollBottomPosition(), rubberScrollHelper->ScrollTopPosition(),
                               scroll, rubberScrollHelper.get(),
                               Callback<>::Weak(this, &UiLeagueLeaderBoardScreen::PulseLeadingEntries));
}

void UiLeagueLeaderBoardScreen::PulseLeadingEntries() {
    if (!controller) return;
    if (scrollLocker) scrollLocker->FinishChecking();
    const auto rects = GetOrderedContentRects();
    for (const LeagueVisualSettings::StartElementData& entry : controller->VisualSettings()->startElementData) {
        std::vector<RectTransform*> pulsed;
        for (int index : entry.indexesToAnimate) {
            // Indexes refer to the whole content, so 0 is the main reward if there is one. Those
            // outside the list are ignored: with 4 entries, index 4 is dropped.
            if (index >= 0 && index < std::ssize(rects)) pulsed.push_back(rects[index]);
        }
        for (RectTransform* rect : pulsed) {
            const VectorAnimation& pulse = entry.startAnimation;
            // The pulse may outlast the element it scales, so the target is checked at each step.
            // The way back refers to the animation inside the visual settings, which therefore
            // have to stay unchanged until the pulse ends.
            const Callback<Vector3> scale{this, [target = Ref<RectTransform>(rect)](Vector3 value) {
                                              if (target) target->SetLocalScale(value);
                                          }};
            // Out and back. The analyser takes the captured host for possibly null; the callback runs only while its
            // owner lives.
            pulse.Play(scale, rubberScrollHelper.get(), {this, [this, scale, &pulse] {
                                                             // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                                                             pulse.Play(scale, rubberScrollHelper.get(), nullptr, true);
                                                         }});
        }
        // The effect appears at the first pulsed element, or at the origin if none was found.
        const Vector3 at = pulsed.empty() ? Vector3{} : pulsed.front()->Position();
        EffectManager::Instance()->PlaySystemOnce(entry.onStartFxKey, at, {}, mainCanvas->transform);
        SoundManager::Instance()->PlayOneShot("grand_prize");
    }
    rubberScrollRect->SetEnabled(true);
    controller->LeaderBoard()->PlayerData().SetWasPlayerElementAnimatedOnStart(true);
}

void UiLeagueLeaderBoardScreen::RefreshNextLeagueBackground() {
    if (!nextLeagueBackground || !leagueSeparator) return;
    // Called on each frame, because the separator moves with scrolling, sorting and the row's
    // move, while the background only copies its position.
    nextLeagueBackground->SetPosition(leagueSeparator->Position());
}

void UiLeagueLeaderBoardScreen::InfoButton_OnClick() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::LeagueInfo);
}

void UiLeagueLeaderBoardScreen::LeaveBoard(bool isEventOver) {
    // Only the first call gets through, so closing by hand and the end of the event cannot start
    // two transitions.
    if (std::exchange(isLeaving, true)) return;
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, [this, isEventOver] {
                                          Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
                                          screens.HideScreenImmediately(GetScreenType());
                                          // While the event runs, a close callback takes
                                          // precedence over loading the menu for the last played
                                          // mode. Once it is over, the callback is skipped and the
                                          // screen leaves for the menu with a music refresh.
                                          if (onCloseScreen && !isEventOver) return onCloseScreen();
                                          if (!isEventOver)
                                              return FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
                                          FinisherSteps::LeaveForMenu();
                                          GameServices::Instance()->MusicService()->InstantRefreshMusic();
                                      }});
}

void UiLeagueLeaderBoardScreen::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(this, &UiLeagueLeaderBoardScreen::RefreshNextLeagueBackground);
    for (UiLeagueLeaderBoardElement* row : elements) {
        if (!row) continue;
        // A row is shut down before it goes back to the maker.
        row->Deinitialize();
        if (elementMaker) elementMaker->DestroyUiLeagueLeaderBoardElement(row);
    }
    if (mainReward) mainReward->Deintiailize();
    if (intermediateRewardProgressBar) intermediateRewardProgressBar->Deinitialize();
    elements.clear();
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    if (scrollLocker) scrollLocker->Deinitialize();
    if (scrollElementsMoveUtility) scrollElementsMoveUtility->Deinitialize();
    if (controller) {
        controller->OnFinished.RemoveAll(this);
        // The start scroll is for the first opening of a board, even one closed early.
        controller->LeaderBoard()->PlayerData().SetWasPlayerElementAnimatedOnStart(true);
    }
    for (UiLiveOpsEvent* badge : uiLiveOpsEvents) {
        if (badge) badge->Deinitialize();
    }
    if (leaderboardRefreshTimer && leaderboardRefreshTimer->IsTimerActive()) leaderboardRefreshTimer->Stop();
    // Row scaling, the count-up and similar tweens belong to this screen, while the start scroll
    // and the pulses belong to the scroll helper, so both owners have to be cleared. The scheduler
    // call drops a MovePlayerRow that is still waiting.
    Tweens::Kill(this);
    if (rubberScrollHelper) Tweens::Kill(rubberScrollHelper.get());
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    scrollRoutine.Stop();
    if (timeLeftRefreshTimer && timeLeftRefreshTimer->IsTimerActive()) timeLeftRefreshTimer->Stop();
    AnimatorScreen::Deinitialize();
}

}  // namespace Inkvale
