/*
 * Counts wins, losses and touches covered by ads, and remembers level states that were replaced
 * within the frame they began in. The constructor subscribes to level states, progress results and
 * the driver's frames, and those handlers fill the members. WaitForState runs frames until the
 * wanted state is remembered or current, then uses up the memory to that point.
 */
#include "drive/LevelWatcher.h"

#include "drive/Driver.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/environment/LevelProgressObserver.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

LevelState LevelWatcher::CurrentState() {
    const Ref<LevelsManager> levels = LevelsManager::InstanceIfExist();
    return levels ? levels->GetLevel()->CurrentState() : LevelState::None;
}

bool LevelWatcher::TakesTouches() {
    const LevelState state = CurrentState();
    if (state != LevelState::Playing && state != LevelState::FriendlyDeath) return false;
    // An ad covers the whole level while it shows.
    return TouchManager::Instance()->IsEnabled() && Ui::UiScreenManager::IsTouchable() && !IsCovered();
}

bool LevelWatcher::IsCovered() {
    const Ref<IAdvertisingManager> ads = AdvertisingManager::Instance();
    return ads && ads->IsFullScreenAdShowing();
}

LevelWatcher::LevelWatcher(Driver& driver) : driver(driver) {
    Level::OnLevelStateChanged.Add(this, &LevelWatcher::Level_OnLevelStateChanged);
    LevelProgressObserver::OnLevelStateChanged.Add(this, &LevelWatcher::Progress_OnResult);
    driver.OnFrame.Add(this, &LevelWatcher::Driver_OnFrame);
}

void LevelWatcher::WaitForState(LevelState state) {
    // Searched anew at each use, since frames run during the wait can grow the vector and
    // invalidate an iterator.
    const auto passed = [&] { return std::ranges::find(fleetingStates, state); };
    driver.WaitUntil([&] { return passed() != fleetingStates.end() || CurrentState() == state; },
                     fmt::format("the level did not reach {}", state));
    // Drops the match and all before it, so the next wait sees only what followed: waiting for B
    // in A, B, C leaves C. When the state was merely current, the whole list goes.
    fleetingStates.erase(fleetingStates.begin(), passed() == fleetingStates.end() ? passed() : passed() + 1);
    // Must follow the erasure: the next touch erases this many entries, and a stale count could
    // reach past the end.
    countAtLastFrame = fleetingStates.size();
}

void LevelWatcher::ForgetPastStates() {
    fleetingStates.clear();
    countAtLastFrame = 0;
}

void LevelWatcher::Driver_OnFrame() {
    // The exchange stores the new value and yields the old, so this holds only in the frame where
    // the finger goes from up to down.
    const bool isNewTouch = !std::exchange(wasFingerDown, driver.finger.IsDown()) && wasFingerDown;
    // States from frames before the touch go, while those entered in the touch's own frame stay.
    if (isNewTouch) fleetingStates.erase(fleetingStates.begin(), fleetingStates.begin() + countAtLastFrame);
    if (isNewTouch || !wasFingerDown) isTouchCovered = false;
    // The flag limits the count to one per touch, however many frames the ad lasts.
    if (wasFingerDown && IsCovered() && !std::exchange(isTouchCovered, true)) ++coveredTouches;
    countAtLastFrame = fleetingStates.size();
    enteredThisFrame = LevelState::None;
}

void LevelWatcher::Level_OnLevelStateChanged(LevelState state) {
    const LevelState left = std::exchange(enteredThisFrame, state);
    // Only a state replaced in the same frame is stored: A, B, C in one frame stores A and B, and
    // C is left to CurrentState.
    if (left != LevelState::None) fleetingStates.push_back(left);
    if (state == LevelState::Initialized) isWinCounted = false;
    // A win can be reported here and by Progress_OnResult. Whichever comes first counts it, and
    // the shared flag holds off the other until Initialized clears it.
    if (state == LevelState::AllTargetsHitted && !std::exchange(isWinCounted, true)) ++wins;
}

void LevelWatcher::Progress_OnResult(LevelResult result) {
    if (result == LevelResult::Lose) ++losses;
    if (result == LevelResult::Complete && !std::exchange(isWinCounted, true)) ++wins;
}

}  // namespace Inkvale
