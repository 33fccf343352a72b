/*
 * Runs the mansion screen, where the index of a swipe page is also the index of its room.
 * UiMansion sets up the rooms, the two widgets and the swipe, opens rooms as earlier ones are
 * completed, passes their rewards on to be granted and chooses which room to scroll to.
 * ProposalAnimationHandler listens to the same rooms and to the swipe, and from the current page
 * it picks the music and the widget to enable. Subscriptions made in Show and Initialize are
 * undone in the matching Deinitialize methods. A small popup screen at the end fills in the level
 * requirement.
 */
#include "events/mansion/ui/UiMansion.h"

#include <fmt/core.h>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "core/services/IMusicService.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionRewardController.h"
#include "events/mansion/ui/MansionRoom.h"
#include "events/mansion/ui/MansionWidgets.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "foundation/analytics/CommonEvents.h"
#include "gameflow/proposal/IProposalService.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

// Looks the controller up on each call and dereferences it at once, so the proposal service must
// already hold the mansion's income when this is used.
MansionRewardController& Income() {
    return *EventLookups::MansionIncome(*GameServices::Instance()->ProposalService());
}

// Describes a visit to the mansion in the form of a level, so that it can go through the ordinary
// level events. With 37 finished Draw levels the number is 37 and the name is "mansion_37". Start
// and finish each build it anew, so their names match as long as that count stays the same during
// the visit.
LevelEventInfo PseudoLevel() {
    const GameServices& services = *GameServices::Instance();
    const int finished = services.CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw);
    LevelEventInfo level;
    level.levelNumber = finished;
    level.levelName = fmt::format("mansion_{}", finished);
    level.levelCount = services.CommonStatisticService()->LevelsCount();
    level.levelDiff = "normal";
    level.isRandom = false;
    level.levelType = "mansion";
    level.gameMode = "mansion";
    return level;
}

}  // namespace

void ProposalAnimationHandler::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("mainAnimator", mainAnimator);
}

// Must run before UiMansion opens a room, or this handler would not hear that room's OnOpened. The
// list arrives by value and is moved into the field, and null entries stay in it so that page
// numbers still match.
void ProposalAnimationHandler::Initialize(std::vector<Ref<MansionRoom>> allRooms, UiMansionSwipe* pages,
                                          UiMansionHammerPropose* hammers, UiMansionRewardPropose* income) {
    rooms = std::move(allRooms);
    swipe = pages;
    uiHammerPropose = hammers;
    uiMansionRewardPropose = income;
    for (MansionRoom* room : rooms) {
        if (room == nullptr) continue;
        room->OnOpened.Add(this, &ProposalAnimationHandler::I_OnOpened);
        room->OnCompleted.Add(this, &ProposalAnimationHandler::I_OnCompleted);
    }
    swipe->OnSwipeBegin.Add(this, &ProposalAnimationHandler::Swipe_OnSwipeBegin);
    swipe->OnSwipeEnd.Add(this, &ProposalAnimationHandler::Swipe_OnSwipeEnd);
    // Both widgets start disabled. They wait for RefreshProposals, which is reached through a
    // room's event or the end of a swipe.
    uiHammerPropose->SetEnabled(false);
    uiMansionRewardPropose->SetEnabled(false);
    RefreshMusic();
}

void ProposalAnimationHandler::Deinitialize() {
    for (MansionRoom* room : rooms) {
        if (room == nullptr) continue;
        room->OnOpened.RemoveAll(this);
        room->OnCompleted.RemoveAll(this);
    }
    if (swipe) {
        swipe->OnSwipeBegin.RemoveAll(this);
        swipe->OnSwipeEnd.RemoveAll(this);
    }
    // During teardown the sound manager may already be gone, so this asks for an existing instance
    // instead of requiring one.
    if (const Ref<SoundManager> sounds = SoundManager::InstanceIfExist()) sounds->StopSound(musicGuid);
}

// Gives null when the page number lies outside the room list, so callers have to check. Without a
// swipe it falls back to page 0.
MansionRoom* ProposalAnimationHandler::CurrentRoom() const {
    const int page = swipe ? swipe->CurrentScreen() : 0;
    return page >= 0 && page < std::ssize(rooms) ? rooms[page].Get() : nullptr;
}

// A closed or absent room uses the menu track. The last key is remembered so that the same track
// is not started again: swiping between two closed rooms asks for "music_menu" twice, and the
// second request returns early.
void ProposalAnimationHandler::RefreshMusic() {
    const MansionRoom* room = CurrentRoom();
    const std::string key = room != nullptr && room->IsOpen() ? room->MusicKey() : "music_menu";
    if (key == prevSfxKey) return;
    musicGuid = SoundManager::Instance()->PlaySound(key, 1.0f, true);
    prevSfxKey = key;
}

void ProposalAnimationHandler::Swipe_OnSwipeEnd() {
    RefreshMusic();
    // ShouldHardScroll marks a room that was opened while another page was in view. Its opening
    // animation waits until the swipe has settled on it, and clearing the flag keeps the animation
    // from replaying on later visits.
    if (MansionRoom* room = CurrentRoom(); room != nullptr && room->ShouldHardScroll) {
        room->PlayOpenRoomAnimation();
        room->ShouldHardScroll = false;
    }
    EnableProposals();
}

void ProposalAnimationHandler::EnableProposals() {
    // The right widget is chosen before the Show trigger, so the animation does not bring in the
    // one that belonged to the previous page.
    RefreshProposals();
    if (mainAnimator) mainAnimator->SetTrigger(AnimationKeys::Screen::Show);
}

// An open, completed room gets the income widget, an open, unfinished one gets the hammers, and a
// closed one gets neither. isOpen is false for a null room, which is what keeps the later uses of
// the pointer valid.
void ProposalAnimationHandler::RefreshProposals() {
    const MansionRoom* room = CurrentRoom();
    const bool isOpen = room != nullptr && room->IsOpen();
    uiMansionRewardPropose->SetEnabled(isOpen && room->IsCompleted());
    uiHammerPropose->SetEnabled(isOpen && !room->IsCompleted());
    uiMansionRewardPropose->SetupRoom(swipe->CurrentScreen());
}

// Fires only the Hide trigger and leaves the enabled states alone; the next RefreshProposals
// settles those.
void ProposalAnimationHandler::DisableProposals() {
    if (mainAnimator) mainAnimator->SetTrigger(AnimationKeys::Screen::Hide);
}

void ProposalAnimationHandler::I_OnOpened() {
    RefreshMusic();
    EnableProposals();
}

void UiMansion::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("backButton", backButton);
    visit("uiHammerPropose", uiHammerPropose);
    visit("uiMansionRewardPropose", uiMansionRewardPropose);
    visit("mansionRooms", mansionRooms);
    visit("screenSwipe", screenSwipe);
    visit("proposalAnimationHandler", proposalAnimationHandler);
    visit("shownDeltaWidth", shownDeltaWidth);
}

// Order matters here: rooms are initialized first, then this screen and the proposal handler
// subscribe, and only then may a room be opened, so that both hear the events it raises.
void UiMansion::Show() {
    RewardReceiveScreen::Show();
    if (Hud()) {
        Hud()->SetupExcludedTypes({CurrencyType::RollBones});
        Hud()->InitializeCurrencyRefresh(true);
        Hud()->RefreshCurrencyVisual(0.0f);
    }
    uiHammerPropose->Initialize();
    uiMansionRewardPropose->Initialize();
    uiMansionRewardPropose->OnShouldReceiveReward.Add(this, &UiMansion::UiMansion_OnShouldReceiveReward);
    uiHammerPropose->OnShouldReceiveReward.Add(this, &UiMansion::UiMansion_OnShouldReceiveReward);
    uiMansionRewardPropose->OnClaimStart.Add(this, &UiMansion::UiMansionRewardPropose_OnClaimStart);
    uiMansionRewardPropose->OnClaimEnd.Add(this, &UiMansion::UiMansionRewardPropose_OnClaimEnd);

    for (int index = 0; index < std::ssize(mansionRooms); ++index) {
        MansionRoom* room = mansionRooms[index].Get();
        room->Initialize(index, mainCanvas->sortingOrder, screenSwipe.Get());
        room->OnOpened.Add(this, &UiMansion::RefreshProposal);
        room->OnShouldReceiveReward.Add(this, &UiMansion::UiMansion_OnShouldReceiveRewardWithCallback);
        room->OnCompleted.Add(this, &UiMansion::Room_OnCompleted);
    }
    proposalAnimationHandler->Initialize(mansionRooms, screenSwipe.Get(), uiHammerPropose.Get(),
                                         uiMansionRewardPropose.Get());
    // The first room needs no predecessor, so it is opened whenever it is still closed.
    if (!mansionRooms.empty() && !mansionRooms[0]->IsOpen()) {
        mansionRooms[0]->OpenRoom();
        mansionRooms[0]->PlayOpenRoomAnimation();
    }
    // Catches up when a room was completed but its successor is still closed. If rooms 0 and 1 are
    // open and 1 is completed, room 2 opens now; if 1 is unfinished, nothing happens. The check
    // against begin() protects the step back to the previous room.
    const auto closed =
        std::ranges::find_if(mansionRooms, [](const Ref<MansionRoom>& room) { return !room->IsOpen(); });
    if (closed != mansionRooms.end() && closed != mansionRooms.begin() && (*(closed - 1))->IsCompleted()) {
        (*closed)->OpenRoom();
        (*closed)->PlayOpenRoomAnimation();
    }
    screenSwipe->Initialize();
    expandRoutine = StartRoutine(ExpandRoutine());
}

// Neighbouring pages overlap by what the screen has beyond the room's own height.
Routine UiMansion::ExpandRoutine() {
    // The scale turns screen pixels into canvas units, and a scale of zero or less counts as 1.
    // With a height of 2400 at scale 1 and shownDeltaWidth 10, the spacing is -((2400 - 2208) *
    // 0.5 + 20) = -116, so each page begins 116 units before the last one ends.
    const float scale = mainCanvas ? mainCanvas->ScaleFactor() : 1.0f;
    co_await Wait::EndOfFrame();
    const float height = static_cast<float>(Screen::Height()) / (scale > 0.0f ? scale : 1.0f);
    screenSwipe->SetSpacing(-((height - ElementsWidth) * 0.5f + shownDeltaWidth * 2.0f));
}

void UiMansion::Deinitialize() {
    if (screenSwipe) screenSwipe->Deinitialize();
    if (Hud()) Hud()->DeinitializeCurrencyRefresh();
    uiHammerPropose->Deinitialize();
    uiMansionRewardPropose->Deinitialize();
    uiMansionRewardPropose->OnShouldReceiveReward.RemoveAll(this);
    uiHammerPropose->OnShouldReceiveReward.RemoveAll(this);
    uiMansionRewardPropose->OnClaimStart.RemoveAll(this);
    uiMansionRewardPropose->OnClaimEnd.RemoveAll(this);
    for (MansionRoom* room : mansionRooms) {
        if (room == nullptr) continue;
        room->Deinitialize();
        room->OnOpened.RemoveAll(this);
        room->OnShouldReceiveReward.RemoveAll(this);
        room->OnCompleted.RemoveAll(this);
    }
    proposalAnimationHandler->Deinitialize();
    expandRoutine.Stop();
    // Pairs with the level start sent by MarkHardEnter or MarkTutorialMenuEnter. The exchange
    // resets the flag, so a second Deinitialize sends no second finish, and a plain menu visit
    // sends none.
    if (std::exchange(isHardEnter, false)) SendLevelFinish();
    RewardReceiveScreen::Deinitialize();
}

void UiMansion::InitializeButtons() {
    for (MansionRoom* room : mansionRooms) room->InitializeButtons();
    uiHammerPropose->InitializeButtons();
    uiMansionRewardPropose->InitializeButtons();
    backButton->OnClick.Add(this, &UiMansion::BackButton_OnClick);
}

void UiMansion::DeinitializeButtons() {
    for (MansionRoom* room : mansionRooms) room->DeinitializeButtons();
    uiHammerPropose->DeinitializeButtons();
    uiMansionRewardPropose->DeinitializeButtons();
    backButton->OnClick.RemoveAll(this);
}

// Asks the rooms first, then the hammer widget, then the income widget, and the first one that
// knows the reward supplies the position.
Vector3 UiMansion::GetCurrencyStartPosition(const RewardData* reward) const {
    Vector3 position;
    for (const MansionRoom* room : mansionRooms) {
        if (room->TryFindReward(reward, position)) return position;
    }
    if (uiHammerPropose->TryFindReward(reward, position)) return position;
    uiMansionRewardPropose->TryFindReward(reward, position);
    return position;
}

// Picks the first room that still wants attention, meaning one that is closed, unfinished or
// without running income; if there is none, it stays with the last room. With income running in
// rooms 0 and 1 and room 2 unfinished, the answer is 2. The index is written even when the method
// returns false.
bool UiMansion::TryFindRoomIndexToScroll(int& roomForScroll, bool isStart) const {
    roomForScroll = static_cast<int>(mansionRooms.size()) - 1;
    for (int index = 0; index < std::ssize(mansionRooms); ++index) {
        const MansionRoom& room = *mansionRooms[index];
        if (!(room.IsOpen() && room.IsCompleted() && Income().IsIncomeRunning(index))) {
            roomForScroll = index;
            break;
        }
    }
    // On entry the scroll goes ahead regardless. Later it happens only if the target is another
    // page and the current room's income is already running, so the player is not taken away from
    // a room whose income still has to be started.
    if (isStart) return true;
    const int current = screenSwipe->CurrentScreen();
    return current != roomForScroll && Income().IsIncomeRunning(current);
}

// The drag is announced before the move because GoToScreen itself raises only the end of the
// swipe, where the proposal handler brings the widgets back.
void UiMansion::ScrollToRoom(int index) {
    screenSwipe->TriggerDragBegin();
    screenSwipe->GoToScreen(index);
}

void UiMansion::MarkMenuEnter() {
    int room = 0;
    TryFindRoomIndexToScroll(room, true);
    ScrollToRoom(room);
}

// Unlike MarkMenuEnter, the caller names the room, and the visit is reported as a level. Setting
// isHardEnter is what makes Deinitialize send the matching finish.
void UiMansion::MarkHardEnter(int indexToScroll, CurrencyType currencyType) {
    ScrollToRoom(indexToScroll);
    if (currencyType != CurrencyType::None && Hud()) Hud()->PlayCurrencyAnimation(currencyType, "Bounce");
    SendLevelStart();
    isHardEnter = true;
}

void UiMansion::MarkTutorialMenuEnter() {
    SendLevelStart();
    isHardEnter = true;
    if (!mansionRooms.empty()) mansionRooms[0]->MarkTutorialMenuEnter();
}

void UiMansion::SendLevelStart() {
    CommonEvents::SendLevelStart(PseudoLevel());
}

void UiMansion::SendLevelFinish() {
    LevelEventOutcome outcome;
    outcome.result = "close";
    outcome.time = SecondsOpen();
    outcome.progress = 100;
    outcome.continueCount = 0;
    CommonEvents::SendLevelFinish(PseudoLevel(), outcome);
}

void UiMansion::RefreshProposal() {
    proposalAnimationHandler->RefreshProposals();
}

void UiMansion::Room_OnCompleted() {
    const auto closed =
        std::ranges::find_if(mansionRooms, [](const Ref<MansionRoom>& room) { return !room->IsOpen(); });
    // The next room opens at once, but its animation is left to Swipe_OnSwipeEnd through the flag,
    // since its page may not be in view yet. When no closed room remains, only the scroll decision
    // is left.
    if (closed != mansionRooms.end()) {
        (*closed)->OpenRoom();
        (*closed)->ShouldHardScroll = true;
    }
    int room = 0;
    if (TryFindRoomIndexToScroll(room, false)) ScrollToRoom(room);
}

void UiMansion::UiMansionRewardPropose_OnClaimStart(int roomIndex) {
    if (roomIndex < 0 || roomIndex >= std::ssize(mansionRooms)) return;
    mansionRooms[roomIndex]->ClaimPassiveReward();
}

// The claim may have set the room's income running, so the target is worked out afresh. If room 0
// is current and its income now runs while room 1 is unfinished, the screen moves to 1.
void UiMansion::UiMansionRewardPropose_OnClaimEnd(int roomIndex) {
    if (roomIndex < 0 || roomIndex >= std::ssize(mansionRooms)) return;
    int room = 0;
    if (TryFindRoomIndexToScroll(room, false)) ScrollToRoom(room);
}

// By value, as the proposals' and rooms' events deliver their rewards.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UiMansion::UiMansion_OnShouldReceiveReward(std::shared_ptr<RewardData> reward) {
    OnShouldApplyReward(reward);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UiMansion::UiMansion_OnShouldReceiveRewardWithCallback(std::shared_ptr<RewardData> reward, Callback<> callback) {
    OnShouldApplyReward(reward, std::move(callback));
}

void UiMansion::BackButton_OnClick() {
    DeinitializeButtons();
    // isLeaving lets one transition through; a repeated click returns here after the buttons have
    // been detached.
    if (std::exchange(isLeaving, true)) return;
    FromLevelToLevel::PlayTransition({this, [] {
                                          FinisherSteps::LeaveForMenu(ScreenType::Mansion);
                                          GameServices::Instance()->MusicService()->InstantRefreshMusic();
                                      }});
}

void UiMansionMenuScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("bodyText", bodyText);
    visit("closeButtons", closeButtons);
}

// The level requirement is read from the A/B test data at each showing, so the text follows the
// current configuration. A missing text or Localize component leaves the popup otherwise usable.
void UiMansionMenuScreen::Show() {
    AnimatorScreen::Show();
    if (!bodyText) return;
    if (const Ref<Localize> localize = bodyText->GetComponent<Localize>())
        localize->SetParameters(GameServices::Instance()->AbTestService()->CommonData().minLevelForMansion);
}

void UiMansionMenuScreen::InitializeButtons() {
    for (Button* button : closeButtons) {
        // The lambda is added with this as its owner, which is how RemoveAll(this) finds it again
        // in DeinitializeButtons.
        if (button != nullptr) button->OnClick.Add(this, [this] { Hide(); });
    }
}

void UiMansionMenuScreen::DeinitializeButtons() {
    for (Button* button : closeButtons) {
        if (button != nullptr) button->OnClick.RemoveAll(this);
    }
}

}  // namespace Inkvale
