/*
 * Runs the season track screen: it builds the reward cells and level plates from the event
 * controller, scrolls to the place of interest, reveals newly reached rewards and passes claims
 * on. Initialize fills the lists and collects the cells that wait in elementsToAnimate; Show
 * places the lock line and starts the bar. When the bar is filled, OnLastLapFilled leads to
 * OnTrailReached, which schedules OpenElements and the lock line move. Until OpenElements empties
 * elementsToAnimate, the close button does nothing. Deinitialize cancels the pending calls before
 * it destroys the cells they use.
 */
#include "events/seasonevent/ui/UiSeasonEventScreen.h"

#include <algorithm>

#include "core/content/Content.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/happyhours/UiLiveOpsEvent.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventElements.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "events/seasonevent/ui/UiSeasonEventBar.h"
#include "events/seasonevent/ui/UiSeasonEventLockLine.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/apply/IRewardApplyHelper.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "pets/tutorial/screens/UiOverlayTutorialHelper.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/effects/TrailAnimationHelper.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/scrolling/RubberScrollHelper.h"
#include "presentation/scrolling/ScrollRectButtonsHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/SafeOffset.h"

namespace Inkvale {

using enum SeasonEventRewardType;

namespace {

/// Those that go on on a screen of their own, and open this one again afterwards.
bool ContinuesElsewhere(RewardType type) {
    return type == RewardType::SpinRouletteCash || type == RewardType::SpinRouletteSkin ||
           type == RewardType::SpinRouletteWaipon || type == RewardType::Forcemeter;
}

// These two rows have a cell for each level, so a cell's local index is also the index of its
// level plate. For the other rows the local index must not be used on levelElements.
bool IsLevelRow(SeasonEventRewardType row) {
    return row == Simple || row == Pass;
}

}  // namespace

void UiSeasonEventScreen::PetSkinsData::Fields(FieldVisitor& visit) {
    visit("skinType", skinType);
    visit("roots", roots);
}

void UiSeasonEventScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("infoButton", infoButton);
    visit("headerText", headerText);
    visit("timeLeftText", timeLeftText);
    visit("uiSeasonEventBar", uiSeasonEventBar);
    visit("petSkinsData", petSkinsData);
    visit("petRewardRoot", petRewardRoot);
    visit("commonRewardRoot", commonRewardRoot);
    visit("petSkeletonGraphic", petSkeletonGraphic);
    visit("rectMask2D", rectMask2D);
    visit("scrollEventTriggers", scrollEventTriggers);
    visit("scrollRect", scrollRect);
    visit("finishCurrencyTransform", finishCurrencyTransform);
    visit("simpleElementsRoot", simpleElementsRoot);
    visit("passElementsRoot", passElementsRoot);
    visit("levelElementsRoot", levelElementsRoot);
    visit("bonusRewardElementRoot", bonusRewardElementRoot);
    visit("uiSeasonEventLockLine", uiSeasonEventLockLine);
    visit("centralLineLayout", centralLineLayout);
    visit("idleEffects", idleEffects);
    visit("headerSafeAreaRoot", headerSafeAreaRoot);
    visit("fadeImage", fadeImage);
    visit("timerSkeletonGraphic", timerSkeletonGraphic);
    visit("uiLiveOpsEvents", uiLiveOpsEvents);
}

void UiSeasonEventScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    elementMaker = std::make_shared<SeasonEventElements>(Content::Storage().Get());
    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    controller = EventLookups::Season(proposals);
    if (Hud()) {
        Hud()->InitializeCurrencyRefresh();
        Hud()->RefreshCurrencyVisual(0.0f);
    }
    if (timerSkeletonGraphic) timerSkeletonGraphic->Initialize(false);
    // Without its event the screen stays empty and unsubscribed. Show and Deinitialize therefore
    // test the controller again.
    if (!controller) return CustomDebug::LogError("The season event screen opened without its event");

    // The order here is the order of allUiElements, and so of elementsToAnimate and the staggered
    // tutorial steps. Bonus and Main share a parent, so the bonus cells are created under it
    // before the prize.
    BuildRow(Simple, simpleElementsRoot);
    BuildRow(Pass, passElementsRoot);
    BuildRow(Bonus, bonusRewardElementRoot);
    BuildRow(Main, bonusRewardElementRoot);

    const int lastLevel = controller->MaxLevelIndexWithoutMainAndBonus();
    // The bound is inclusive, because lastLevel is an index and not a count: a value of 9 makes
    // ten plates, and plate 9 gets no separator.
    for (int index = 0; index <= lastLevel; ++index) {
        const Ref<UiSeasonEventLevelElement> level = elementMaker->CreateUiSeasonEventLevelElement(levelElementsRoot);
        if (!level) break;
        level->SetupNumber(index, index != lastLevel);
        level->Initialize();
        level->SetState(controller->IsRewardReached(index, Simple), true);
        levelElements.push_back(level);
    }
    // The distance from one level to the next, spacing included: a plate of 180 with a spacing of
    // 20 gives 200. The lock line and the scroll position both multiply it by an index, so it has
    // to be known before either is placed.
    rewardElementHeight = levelElements.empty() ? 0.0f
                                                : RectTransform::Of(*levelElements.front()).Height() +
                                                      (centralLineLayout ? centralLineLayout->spacing : 0.0f);
    if (uiSeasonEventLockLine) uiSeasonEventLockLine->Initialize(rewardElementHeight, LockLineTopOffset);

    // States are applied at once and before the claim handler is attached, so that building the
    // track plays no transitions.
    RefreshElementsState(true);
    for (UiSeasonEventRewardElement* element : allUiElements) {
        // Cells reached since the last reveal are queued here. Their level plates go back to not
        // reached for now, because OpenElements plays that change later. The size check covers a
        // plate that could not be created.
        if (controller->ShouldAnimateReward(element->LocalIndex(), element->RewardType())) {
            elementsToAnimate.emplace_back(element);
            if (IsLevelRow(element->RewardType()) && element->LocalIndex() < std::ssize(levelElements))
                levelElements[element->LocalIndex()]->SetState(false, true);
        }
        element->OnShouldReceiveReward.Add(this, &UiSeasonEventScreen::Element_OnShouldReceiveReward);
    }

    controller->OnFinished.Add(this, &UiSeasonEventScreen::Controller_OnLiveOpsFinished);
    // A static event that outlives the screen. Deinitialize must remove the handler, or it would
    // be called on a dead screen.
    BehaviourLifecycle::OnUpdate.Add(this, &UiSeasonEventScreen::RefreshTimeLeft);

    const bool isPet = controller->IsPetMainReward();
    const PetSkinType pet = controller->PetMainRewardType();
    // For an event without a pet prize every set of roots is switched off, whatever its skin type.
    for (const PetSkinsData& data : petSkinsData)
        CommonUtility::SetObjectsActive(data.roots, isPet && data.skinType == pet);
    if (isPet && petSkeletonGraphic) {
        // The data is assigned first, and Initialize gets true so that the graphic is built anew
        // from it instead of keeping what it already has.
        petSkeletonGraphic->skeletonData = IngameData::Settings().pets.uiSettings->FindMainMenuSkeletonData(pet);
        petSkeletonGraphic->Initialize(true);
    }
    CommonUtility::SetObjectsActive(petRewardRoot, isPet);
    CommonUtility::SetObjectsActive(commonRewardRoot, !isPet);

    if (uiSeasonEventBar) uiSeasonEventBar->Initialize();
    // The happy hours event may be absent. The badges are then left uninitialized, and
    // Deinitialize skips them by the same test.
    eventController = EventLookups::SeasonHappyHours(proposals);
    for (UiLiveOpsEvent* badge : uiLiveOpsEvents) {
        if (badge == nullptr || !eventController) continue;
        badge->Initialize(eventController);
        badge->SetForceProposePlaceAllowed(false);
    }
}

// Creates one cell per generated reward and lists it twice, by row and in allUiElements. The
// position in the reward list becomes the local index that the controller is asked about later, so
// the two must keep the same order.
void UiSeasonEventScreen::BuildRow(SeasonEventRewardType row, Transform* parent) {
    std::vector<Ref<UiSeasonEventRewardElement>>& cells = allRewardElements[row];
    const RewardList& rewards = controller->GetGeneratedReward(row);
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Ref<UiSeasonEventRewardElement> cell = elementMaker->CreateUiSeasonEventRewardElement(row, parent);
        // Stopping, rather than skipping this reward, keeps positions in the list equal to the
        // local indices.
        if (!cell) break;
        // Reward and index go in before Initialize, so the cell already knows what it holds when
        // it meets the controller.
        cell->SetupReward(rewards[index]);
        cell->SetupIndex(static_cast<int>(index));
        cell->Initialize(controller);
        cells.push_back(cell);
        allUiElements.push_back(cell);
    }
}

void UiSeasonEventScreen::Show() {
    RewardReceiveScreen::Show();
    if (!controller) return;
    if (headerSafeAreaRoot) {
        // Lowers the top edge of the header below the unsafe strip: a ratio of 0.05 puts the
        // anchor at 0.95. Clearing the anchored position then removes any offset from the new
        // anchor.
        headerSafeAreaRoot->SetAnchorMax({headerSafeAreaRoot->AnchorMax().x, 1.0f - SafeOffset::GetSafeTopRatio()});
        headerSafeAreaRoot->SetAnchoredPosition({});
    }
    if (scrollRect) {
        // The scroll helper has to exist first and must outlive the buttons holder, which receives
        // a plain pointer to it.
        rubberScrollHelper = Make<RubberScrollHelper>(scrollRect.Get(), mainCanvas.Get(), scrollEventTriggers.Get());
        std::vector<Ref<IScrollButton>> buttons(allUiElements.begin(), allUiElements.end());
        scrollRectButtonsHolder = Make<ScrollRectButtonsHolder>(rubberScrollHelper.get(), std::move(buttons));
        scrollRectButtonsHolder->Initialize();
    }
    // Created even when no tutorial is due, because OpenElements and the claim handler use it
    // without creating it themselves.
    uiTutorial = Make<UiOverlayTutorialHelper>(fadeImage.Get(), controller->Settings().tutorialFadeAnimation, true);
    uiTutorial->Initialize();

    // May be -1 when everything is reached; SetLockLinePosition turns that into the place after
    // the last level.
    int lockIndex = FirstNotReachedElement();
    // While cells wait for their reveal, the line starts where it stood before they were reached,
    // so that it can move away from them later.
    if (!elementsToAnimate.empty()) {
        if (AreAllToAnimateOutsideLevels()) {
            lockIndex = controller->MaxLevelIndexWithoutMainAndBonus() + 1;
        } else {
            // Starting from the largest int lets the first level cell win the comparison. With
            // Simple 4, Pass 5 and a bonus cell waiting, the line is put at 4; the bonus index is
            // ignored, as it counts in another row.
            lockIndex = std::numeric_limits<int>::max();
            for (UiSeasonEventRewardElement* element : elementsToAnimate) {
                if (IsLevelRow(element->RewardType())) lockIndex = std::min(lockIndex, element->LocalIndex());
            }
        }
    }
    SetLockLinePosition(lockIndex, true, false, false);
    // The handle is kept so that Deinitialize can stop the routine if the screen closes within its
    // first frame.
    uiRefreshRoutine = StartRoutine(RefreshRoutine(ScrollIndex()));

    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
    if (headerText) {
        const SeasonEventVisualSettings& visual = controller->VisualSettings();
        headerText->SetTerm(controller->IsPetMainReward() ? visual.FindHeaderKey(controller->PetMainRewardType())
                                                          : visual.commonRewardHeaderKey);
    }
    controller->ShouldShowLevelFinishAlert = false;
}

// True for an empty list as well, so callers first check that something waits. Here it means that
// the reveal concerns just the prize or the bonus cells.
bool UiSeasonEventScreen::AreAllToAnimateOutsideLevels() const {
    return std::ranges::all_of(elementsToAnimate, [](const Ref<UiSeasonEventRewardElement>& element) {
        return element && SeasonEventRows::IsNotSequence(element->RewardType());
    });
}

// Chooses the level to scroll to. With nothing to reveal, it is two levels before the first one
// not reached: 5 gives 3, and 1 is clamped to 0. If all are reached, it is the largest local
// index.
int UiSeasonEventScreen::ScrollIndex() const {
    if (elementsToAnimate.empty()) {
        const int first = FirstNotReachedElement();
        if (first >= 0) return std::max(first - 2, 0);
        int largest = 0;
        for (const UiSeasonEventRewardElement* element : allUiElements)
            largest = std::max(largest, element->LocalIndex());
        return largest;
    }
    if (AreAllToAnimateOutsideLevels()) return controller->MaxLevelIndexWithoutMainAndBonus() + 1;
    // The row order of SeasonEventRows::All decides which waiting cell the view follows, not the
    // order in which they were queued. One is subtracted to start a level earlier: cell 4 gives 3.
    for (const SeasonEventRewardType row : SeasonEventRows::All) {
        for (const UiSeasonEventRewardElement* element : elementsToAnimate) {
            if (element->RewardType() == row) return element->LocalIndex() - 1;
        }
    }
    return 0;
}

// Starts the bar, then waits for the end of the frame, since the heights it reads depend on a
// finished layout.
Routine UiSeasonEventScreen::RefreshRoutine(int scrollIndex) {
    RefreshBar();
    co_await Wait::EndOfFrame();
    // The screen's parts may be unset, so they are tested here before use; without them the scroll
    // position stays as it is.
    if (!rubberScrollHelper || !centralLineLayout || !scrollRect || !scrollRect->content) co_return;
    const float bonusHeight = bonusRewardElementRoot ? bonusRewardElementRoot->Height() : 0.0f;
    // Makes room for the bonus cells above the levels. The content height is read after this,
    // because the call changes it.
    rubberScrollHelper->ExpandContent(centralLineLayout, {0.0f, bonusHeight + centralLineLayout->padding.top});
    RectTransform& content = *scrollRect->content;
    const float height = content.Height();
    if (uiSeasonEventLockLine) uiSeasonEventLockLine->SetupLockBackgroundHeight(height);
    // A higher index gives a lower y. With height 3000, pivot 1, paddings of 100 at the top and 40
    // at the bottom, a level height of 200 and index 3: min(3000, 3100) is 3000, minus 600, plus
    // 40, makes 2440. The min keeps the start from exceeding the content height.
    const float y = std::min(height, height * content.Pivot().y + centralLineLayout->padding.top) -
                    rewardElementHeight * static_cast<float>(scrollIndex) + centralLineLayout->padding.bottom;
    content.SetAnchoredPosition({content.AnchoredPosition().x, y});
}

// Merges the two level rows and returns the lowest index that either has not reached: if Simple is
// reached up to 5 and Pass up to 3, the answer is 4. It returns -1 when all are reached or there
// are no cells.
int UiSeasonEventScreen::FirstNotReachedElement() const {
    std::vector<const UiSeasonEventRewardElement*> cells;
    for (const SeasonEventRewardType row : {Simple, Pass}) {
        const auto found = allRewardElements.find(row);
        if (found == allRewardElements.end()) continue;
        for (const UiSeasonEventRewardElement* element : found->second) cells.push_back(element);
    }
    // Each row is in order on its own, but they were appended one after the other, so the search
    // needs them interleaved by level.
    std::ranges::stable_sort(cells, {}, &UiSeasonEventRewardElement::LocalIndex);
    for (const UiSeasonEventRewardElement* element : cells) {
        if (!controller->IsRewardReached(element->LocalIndex(), element->RewardType())) return element->LocalIndex();
    }
    return -1;
}

// Finds the position by searching the cell's row, not by reading its stored index. Null or an
// unknown cell gives -1.
int UiSeasonEventScreen::DefineLocalIndex(const UiSeasonEventRewardElement* element) const {
    if (element == nullptr) return -1;
    const auto found = allRewardElements.find(element->RewardType());
    if (found == allRewardElements.end()) return -1;
    const auto at = std::ranges::find(found->second, element, &Ref<UiSeasonEventRewardElement>::Get);
    return at != found->second.end() ? static_cast<int>(at - found->second.begin()) : -1;
}

// Returns a reference, so a missing row needs an object that lives on; the static empty list
// serves for that and nothing is inserted into the map.
const std::vector<Ref<UiSeasonEventRewardElement>>& UiSeasonEventScreen::Row(SeasonEventRewardType row) const {
    static const std::vector<Ref<UiSeasonEventRewardElement>> empty;
    const auto found = allRewardElements.find(row);
    return found != allRewardElements.end() ? found->second : empty;
}

// Asks the controller anew for every cell, because one claim or reveal can change the state of
// others as well.
void UiSeasonEventScreen::RefreshElementsState(bool isImmediately) {
    for (UiSeasonEventRewardElement* element : allUiElements) {
        element->SetState(controller->DefineElementInitialState(element->RewardType(), element->LocalIndex()),
                          isImmediately);
    }
}

void UiSeasonEventScreen::VisitAllElements(const std::function<void(UiSeasonEventRewardElement&)>& visit) {
    for (UiSeasonEventRewardElement* element : allUiElements) visit(*element);
}

// Moves the lock line to the boundary above which levels are locked. The index is that of the
// first locked level, and -1 stands for none, which puts the line just past the last level.
void UiSeasonEventScreen::SetLockLinePosition(int animateIndex, bool isImmediately, bool isMainRewardAnimation,
                                              bool tutorial) {
    if (!uiSeasonEventLockLine) return;
    const int lastLevel = controller->MaxLevelIndexWithoutMainAndBonus();
    if (animateIndex == -1) animateIndex = lastLevel + 1;
    // With a level height of 200 and index 3, y is 600 plus LockLineTopOffset. At index 0 the
    // offset is turned the other way and made larger by a fifth.
    float y = rewardElementHeight * static_cast<float>(animateIndex) +
              (animateIndex == 0 ? LockLineTopOffset * -1.2f : LockLineTopOffset);
    if (animateIndex > lastLevel) {
        // Once the prize is being or has been revealed, the line has nothing left to lock. It is
        // sent beyond both the levels and the canvas: for a y of 2000, a canvas of 1800 and a
        // bonus height of 300, it ends at 3300.
        if (isMainRewardAnimation || controller->WasRewardAnimatedOnce(Main)) {
            const float bonusHeight = bonusRewardElementRoot ? bonusRewardElementRoot->Height() : 0.0f;
            y = std::max(y, SeasonEventUi::CanvasHeight(*transform)) + bonusHeight + 1000.0f;
        } else {
            // The prize is still locked, so the line stays in view, slightly past the last level.
            y += 56.0f;
        }
    }
    // The tutorial uses the shorter hide animation, while the show animation is the same in both
    // cases.
    uiSeasonEventLockLine->SetPosition(y, isImmediately, UiSeasonEventLockLine::ShowKey,
                                       tutorial ? UiSeasonEventLockLine::ShortHideKey : UiSeasonEventLockLine::HideKey);
}

// Plays the bar from the points shown last time to the points earned now. Either end of the
// animation leads to OnLastLapFilled, which starts the reveal.
void UiSeasonEventScreen::RefreshBar() {
    const float current = controller->EarnedPoints();
    if (uiSeasonEventBar) {
        uiSeasonEventBar->PlayAnimation(controller->PointsCountOnPreviousShow, current,
                                        {this, &UiSeasonEventScreen::OnLastLapFilled},
                                        {this, &UiSeasonEventScreen::OnLastLapFilled});
    }
    // Stored after the animation has taken the old value. If 40 was shown and 65 is earned, this
    // call plays 40 to 65 and the next one starts at 65. The value lives in the controller, so it
    // also carries over to the next opening of the screen.
    controller->PointsCountOnPreviousShow = current;
}

// Handles a claim that the cell has already recorded: plays the effect, grants the reward, then
// refreshes all cells and the bar, since the claim may have changed both.
void UiSeasonEventScreen::Element_OnShouldReceiveReward(UiSeasonEventRewardElement* element) {
    element->PlayClaimFx();
    const std::shared_ptr<RewardData>& reward = element->Reward();
    // Only where this build has a screen that takes the reward over; otherwise the close button must keep working.
    if (reward && ContinuesElsewhere(reward->Type()) && RewardApplyHelpers().Contains(reward->Type()))
        DeinitializeButtons();
    // Set just for the duration of the grant, so that GetCurrencyStartPosition can pick this cell
    // directly while the reward is applied.
    claimingElement = element;
    // Names the grant by show, row and index, for example season:3:Pass:5, so cells of equal index
    // in different rows stay apart. The object is local and stays alive until the function
    // returns, so it covers the whole grant.
    const Journal::Claim claim("season:" + std::to_string(controller->ShowsCount()) + ":" +
                               std::string(EnumName(element->RewardType())) + ":" +
                               std::to_string(element->LocalIndex()));
    OnShouldApplyReward(reward, nullptr, false);
    claimingElement = nullptr;
    RefreshElementsState(false);
    RefreshBar();
}

void UiSeasonEventScreen::InitializeButtons() {
    if (closeButton) closeButton->OnClick.Add(this, &UiSeasonEventScreen::CloseButton_OnClick);
    if (infoButton) infoButton->OnClick.Add(this, &UiSeasonEventScreen::InfoButton_OnClick);
    for (UiSeasonEventRewardElement* element : allUiElements) element->InitializeButtons();
}

// Also called before the screen goes away, when leaving starts or a reward takes over. RemoveAll
// makes a repeated call harmless.
void UiSeasonEventScreen::DeinitializeButtons() {
    if (closeButton) closeButton->OnClick.RemoveAll(this);
    if (infoButton) infoButton->OnClick.RemoveAll(this);
    for (UiSeasonEventRewardElement* element : allUiElements) {
        if (element != nullptr) element->DeinitializeButtons();
    }
}

void UiSeasonEventScreen::CloseButton_OnClick() {
    // The cells that wait for their opening hold the screen.
    if (!elementsToAnimate.empty()) return;
    LeaveForMenu(true);
}

void UiSeasonEventScreen::InfoButton_OnClick() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::SeasonEventInfo);
}

// The event ran out while the screen was open. Unlike the close button, this does not wait for a
// pending reveal.
void UiSeasonEventScreen::Controller_OnLiveOpsFinished() {
    LeaveForMenu(false);
}

// Both ways out meet here. Closing hides this screen and runs onCloseScreen if it is set; the end
// of the event hides all screens and goes to the menu.
void UiSeasonEventScreen::LeaveForMenu(bool isClose) {
    // The first caller wins. A tap on close followed by the end of the event must not play two
    // transitions.
    if (std::exchange(isLeaving, true)) return;
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, [this, isClose] {
                                          Ui::UiScreenManager& screens = *Ui::UiScreenManager::Instance();
                                          // Copied into a local before the screen is hidden, so
                                          // that hiding cannot take it away before it is called.
                                          // At the end of the event it is left empty, which
                                          // selects the path to the menu.
                                          const Callback<> onClose = isClose ? onCloseScreen : Callback<>();
                                          if (isClose) {
                                              screens.HideScreenImmediately(ScreenType::SeasonEventScreen);
                                          } else {
                                              screens.HideAll(true);
                                          }
                                          if (onClose) return onClose();
                                          FinisherSteps::LeaveForMenu();
                                      }});
}

void UiSeasonEventScreen::RefreshTimeLeft(float) {
    if (timeLeftText && controller) timeLeftText->SetText(controller->TimeLeftLiveOpsUi());
    // The skin follows the happy hours event, so without one the timer keeps its present look. The
    // skeleton is tested too, as it may not be built yet.
    if (timerSkeletonGraphic && eventController && timerSkeletonGraphic->GetSkeleton())
        timerSkeletonGraphic->GetSkeleton()->SetSkin(eventController->UiTimerSkeletonGraphicSkin());
}

// Prefers the cell whose claim is in progress, then searches for the cell that holds this very
// reward object. The comparison is by address, so two cells with equal rewards are not confused.
Vector3 UiSeasonEventScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    if (claimingElement && claimingElement->Reward().get() == reward && claimingElement->IconCurrencyTransform())
        return claimingElement->IconCurrencyTransform()->Position();
    for (const UiSeasonEventRewardElement* element : allUiElements) {
        if (element->Reward().get() == reward && element->IconCurrencyTransform())
            return element->IconCurrencyTransform()->Position();
    }
    CustomDebug::LogFormat("Can't find currency icon transform in {0}", "UiSeasonEventScreen");
    // No cell matches, so the flight starts from the zero position and the log tells why.
    return {};
}

Vector3 UiSeasonEventScreen::GetCurrencyFinishPosition(CurrencyType) const {
    return finishCurrencyTransform ? finishCurrencyTransform->Position() : transform->Position();
}

Ref<Transform> UiSeasonEventScreen::GetCurrencyBounceRoot(CurrencyType) const {
    return finishCurrencyTransform;
}

void UiSeasonEventScreen::OnCurrencyRootScaledIn() {
    RewardReceiveScreen::OnCurrencyRootScaledIn();
    SeasonEventUi::PlayFxOnce("FxGUISeasonPassCounterUp", finishCurrencyTransform);
}

// The reveal

bool UiSeasonEventScreen::IsTrailSoundPlaying() const {
    const Ref<SoundManager> sounds = SoundManager::InstanceIfExist();
    return sounds && sounds->IsActive(trailSound);
}

void UiSeasonEventScreen::OnLastLapFilled() {
    // The bar calls again when a lap ends at the prize, and a claim plays the bar anew: one reveal at a time.
    if (elementsToAnimate.empty() || isRevealRunning) return;
    isRevealRunning = true;
    // These flags are fixed while the queue is still full. OpenElements empties it later, and the
    // steps after that could no longer work them out.
    shouldPlayTutorial = controller->ShouldPlayTutorialAnimation();
    isMainReward = std::ranges::any_of(elementsToAnimate, [](const auto& e) { return e->RewardType() == Main; });
    isAllBonusRewards = std::ranges::all_of(elementsToAnimate, [](const auto& e) { return e->RewardType() == Bonus; });
    if (uiSeasonEventBar) uiSeasonEventBar->Pause();

    // No trail for a lesson or for bonus cells alone. The next step still goes through the
    // scheduler, so Deinitialize can cancel it like the other steps, and the lock line's effect
    // stays off until the reveal ends.
    if (shouldPlayTutorial || isAllBonusRewards) {
        if (uiSeasonEventLockLine) uiSeasonEventLockLine->SetFxEnabled(false);
        Scheduler::Instance()->CallMethodWithDelay(this, &UiSeasonEventScreen::OnTrailReached, 0.0f);
        return;
    }

    SoundManager& sounds = *SoundManager::Instance();
    // Stops a loop left from an earlier trail and clears its id before the new one is stored, so
    // that no sound loses its owner.
    sounds.StopSound(std::exchange(trailSound, Guid()));
    trailSound = sounds.PlaySound("Wheel_win_flying_collect", 1.0f, true);
    // The trail runs from the bar's level image to the lock icon; where either is missing, the
    // screen's own position stands in.
    Transform* barIcon = uiSeasonEventBar && uiSeasonEventBar->LevelBackImage()
                             ? uiSeasonEventBar->LevelBackImage()->transform
                             : transform;
    SeasonEventUi::PlayFxOnce("FxGUISeasonPassRhombBarBeforeTrail", barIcon);
    if (trailAnimationHelper) trailAnimationHelper->Deinitialize();
    trailAnimationHelper = Make<TrailAnimationHelper>(controller->VisualSettings().barTrailAnimation,
                                                      "FxGUISeasonPassRewardTrail", transform);
    trailAnimationHelper->Initialize();
    Transform* lockIcon = uiSeasonEventLockLine && uiSeasonEventLockLine->IconLockRoot()
                              ? uiSeasonEventLockLine->IconLockRoot()->transform
                              : transform;
    // The looping sound is stopped by its own id: a later trail has one of its own.
    const Guid loop = trailSound;
    trailAnimationHelper->PlayTrail(barIcon->Position(), lockIcon->Position(),
                                    {this,
                                     [this, loop] {
                                         OnTrailReached();
                                         Scheduler::Instance()->CallMethodWithDelay(
                                             this, [loop] { SoundManager::Instance()->StopSound(loop); }, 0.4f);
                                     }},
                                    0.4f);
}

// Sets off the rest of the reveal as independent delays, all counted from this moment. Their order
// follows from the visual settings, not from the order of the calls, so each callback carries or
// checks what it needs.
void UiSeasonEventScreen::OnTrailReached() {
    const SeasonEventVisualSettings& visual = controller->VisualSettings();
    const bool isTutorial = shouldPlayTutorial || isAllBonusRewards;
    IScheduler& scheduler = *Scheduler::Instance();
    if (shouldPlayTutorial) {
        // The list is frozen so that the highlighted cells stay in place;
        // Element_OnShouldStopTutorial lets it scroll again at the first claim.
        if (scrollRect) scrollRect->SetEnabled(false);
        // A copy, because OpenElements may empty elementsToAnimate before this delay has passed.
        // The references are tested again when the callback runs.
        std::vector<Ref<UiSeasonEventRewardElement>> lessons;
        for (const Ref<UiSeasonEventRewardElement>& element : elementsToAnimate) {
            if (IsLevelRow(element->RewardType())) lessons.push_back(element);
        }
        scheduler.CallMethodWithDelay(
            this,
            [this, lessons] {
                std::vector<const IUiOverlayTutorialObject*> objects;
                for (const Ref<UiSeasonEventRewardElement>& element : lessons) {
                    if (element) objects.push_back(element.Get());
                }
                uiTutorial->SetupOverlayedObjects(objects);
                uiTutorial->PlayTutorial();
                for (const Ref<UiSeasonEventRewardElement>& element : lessons) {
                    if (element) element->RefreshText();
                }
            },
            visual.tutorialStartDelayAfterBarFilled);
    }
    scheduler.CallMethodWithDelay(this, &UiSeasonEventScreen::OpenElements,
                                  visual.GetElementsStateAnimationDelayAfterBarFilled(isTutorial));
    // Position and flags are taken now and passed by value, so the delayed move does not depend on
    // members that may have changed by then.
    const int firstNotReached = FirstNotReachedElement();
    const bool isMain = isMainReward;
    const bool isLesson = shouldPlayTutorial;
    scheduler.CallMethodWithDelay(
        this,
        [this, firstNotReached, isMain, isLesson] { SetLockLinePosition(firstNotReached, false, isMain, isLesson); },
        visual.GetLockLineAnimationDelayAfterBarFilled(isTutorial));
    scheduler.CallMethodWithDelay(
        this,
        [this] {
            if (uiSeasonEventLockLine) uiSeasonEventLockLine->SetFxEnabled(true);
            // Cleared before the bar resumes, because resuming may report another filled lap, and
            // that lap must be able to start a reveal of its own.
            isRevealRunning = false;
            if (uiSeasonEventBar) uiSeasonEventBar->Resume();
        },
        visual.GetProgressBarResumeDelayAfterBarFilled(isTutorial));
}

// Opens the waiting cells. In a lesson they are also highlighted one after the other, and each
// gets an extra handler that ends the tutorial when it is claimed.
void UiSeasonEventScreen::OpenElements() {
    if (shouldPlayTutorial) {
        const float step = controller->VisualSettings().rewardElementTutorialDelay;
        for (std::size_t k = 0; k < elementsToAnimate.size(); ++k) {
            const Ref<UiSeasonEventRewardElement> element = elementsToAnimate[k];
            if (IsLevelRow(element->RewardType())) element->SetButtonAnimationEnabled(true);
            // Scheduled on the tutorial helper and not on the screen, so that the first claim can
            // cancel the remaining steps without touching the screen's own delays. With a step of
            // 0.2, the third cell follows after 0.4.
            Scheduler::Instance()->CallMethodWithDelay(
                uiTutorial.get(),
                [element] {
                    if (element) element->SetTutorialEnabled(true);
                },
                step * static_cast<float>(k));
            element->OnShouldReceiveReward.Add(this, &UiSeasonEventScreen::Element_OnShouldStopTutorial);
        }
    }
    // The marks come before the refresh, which asks the controller for each state and so sees the
    // cells as revealed.
    controller->MarkAllReachedRewardAnimated();
    // Emptying the queue lets the close button work again and keeps a later lap from revealing the
    // same cells. The local list keeps them for the unlock effect.
    const std::vector<Ref<UiSeasonEventRewardElement>> opened = std::exchange(elementsToAnimate, {});
    RefreshElementsState(false);
    for (UiSeasonEventRewardElement* element : opened) {
        // A cell may have been reached without being claimable, and its lock then stays whole.
        if (element != nullptr && element->CurrentState() == SeasonEventCellState::ReadyToClaim)
            element->PlayLockDestroyFx();
    }
    // The level just reached lights up and the one after it shines. The checks cover both ends: at
    // -1 nothing is reached and plate 0 shines, and after the last level there is no plate left to
    // shine.
    const int reach = controller->LevelReachIndex();
    if (reach >= 0 && reach < std::ssize(levelElements)) levelElements[reach]->SetState(true, false);
    if (reach + 1 >= 0 && reach + 1 < std::ssize(levelElements)) levelElements[reach + 1]->PlayShineAnimation();
}

// Runs on the first claim of a highlighted cell and ends the lesson for the whole screen, even if
// other highlighted cells are still unclaimed.
void UiSeasonEventScreen::Element_OnShouldStopTutorial(UiSeasonEventRewardElement*) {
    // Highlights that are still pending have to go first, or they would switch the tutorial back
    // on for cells that are cleared below.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(uiTutorial.get());
    if (scrollRect) scrollRect->SetEnabled(true);
    uiTutorial->StopTutorial({this, [this] {
                                  // The mask is passed as a parameter and not captured. A
                                  // coroutine keeps its parameters, whereas captures would be gone
                                  // with this temporary lambda after the first wait.
                                  StartRoutine([](Ref<RectMask> mask) -> Routine {
                                      co_await Wait::EndOfFrame();
                                      if (!mask) co_return;
                                      // Switching the mask off and on makes it clip its children
                                      // afresh, once the frame in which the tutorial ended is
                                      // over.
                                      mask->SetEnabled(false);
                                      mask->SetEnabled(true);
                                  }(rectMask2D));
                              }});
    for (UiSeasonEventRewardElement* element : allUiElements) {
        element->SetButtonAnimationEnabled(true);
        element->SetTutorialEnabled(false);
        // Removes this one handler from every cell, including those that never had it. The regular
        // claim handler stays attached.
        element->OnShouldReceiveReward.Remove(this, &UiSeasonEventScreen::Element_OnShouldStopTutorial);
    }
}

// Undoes Initialize and Show. Whatever could still call back is stopped first, then the cells and
// plates go, then the helpers, and the base class comes last. It also has to work for a screen
// that opened without its event or was never shown.
void UiSeasonEventScreen::Deinitialize() {
    if (controller) controller->OnFinished.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    uiRefreshRoutine.Stop();
    Tweens::Kill(this);
    if (scrollEventTriggers) Tweens::Kill(scrollEventTriggers.Get());
    // Asks for an existing scheduler, so that closing during shutdown does not create a new one.
    // The tutorial helper is a target of its own and needs a separate call while its address is
    // still valid.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) {
        scheduler->UnscheduleAllMethodForTarget(this);
        if (uiTutorial) scheduler->UnscheduleAllMethodForTarget(uiTutorial.get());
    }
    if (SoundManager* sound = SoundManager::InstanceIfExist().Get())
        sound->StopSound(std::exchange(trailSound, Guid()));
    for (UiSeasonEventRewardElement* element : allUiElements) {
        // A cell may already have been destroyed with its parent.
        if (element == nullptr) continue;
        element->DeinitializeButtons();
        element->Deinitialize();
        // Detached before the cell is given back, so that it keeps no handler to this screen.
        element->OnShouldReceiveReward.RemoveAll(this);
        if (elementMaker) elementMaker->DestroyUiSeasonEventRewardElement(element);
    }
    for (UiSeasonEventLevelElement* level : levelElements) {
        if (level == nullptr) continue;
        level->Deinitialize();
        if (elementMaker) elementMaker->DestroyUiSeasonEventLevelElement(level);
    }
    // The lists refer to the same cells, which are destroyed by now, so they are cleared together.
    allUiElements.clear();
    allRewardElements.clear();
    levelElements.clear();
    elementsToAnimate.clear();
    if (uiSeasonEventBar) uiSeasonEventBar->Deinitialize();
    if (uiSeasonEventLockLine) uiSeasonEventLockLine->Deinitialize();
    if (scrollRectButtonsHolder) scrollRectButtonsHolder->Deinitialize();
    if (uiTutorial) uiTutorial->Deinitialize();
    for (UiLiveOpsEvent* badge : uiLiveOpsEvents) {
        if (badge != nullptr && eventController) badge->Deinitialize();
    }
    if (trailAnimationHelper) trailAnimationHelper->Deinitialize();
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    if (Hud()) Hud()->DeinitializeCurrencyRefresh();
    // Its closing callback has been cancelled above, so the flag must be reset here, or the next
    // opening would refuse to start a reveal.
    isRevealRunning = false;
    RewardReceiveScreen::Deinitialize();
}

}  // namespace Inkvale
