/*
 * Keeps one stored counter and, after a level's decision is stored, goes on reporting the value
 * from before it. CountLevelEnd notes the old value, OnGainStored puts it in front of the stored
 * one, and OnLevelGone uncovers the new one.
 */
#include "gameflow/proposal/result/SingleModeRewardController.h"

#include <utility>

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

SingleModeRewardController::SingleModeRewardController(std::string levelsCounterKey, std::string uaAllowKey,
                                                       std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                                                       ILevelEnvironment* levelEnvironment)
    : RewardController(std::move(uaAllowKey), std::move(uaDeltaLevelsKey), abTestService, levelEnvironment),
      levelsCounterKey(std::move(levelsCounterKey)) {}

bool SingleModeRewardController::IsAvailable() const {
    const int delta = ActualCompletedDeltaCounterLevels();
    // The counter must exceed the delta: with a delta of 3, a count of 3 is too few and 4 is
    // enough. A delta of 0 needs no count.
    return delta == 0 || CompletedLevelsCounter() > delta;
}

int SingleModeRewardController::CompletedLevelsCounter() const {
    return counterBefore.value_or(StoredCounter());
}

void SingleModeRewardController::SetCompletedLevelsCounter(int value) {
    // An explicit write drops the held value, so readers see the new count at once.
    counterBefore.reset();
    CustomPreferenceStore::SetInt(levelsCounterKey, value);
}

int SingleModeRewardController::StoredCounter() const {
    return CustomPreferenceStore::GetInt(levelsCounterKey);
}

void SingleModeRewardController::CountLevelEnd(GameMode mode) {
    const int before = StoredCounter();
    RewardController::CountLevelEnd(mode);
    // If the count goes from 4 to 5, 4 is noted here; an unchanged count leaves nothing to hide.
    if (StoredCounter() != before) countedFrom = before;
}

void SingleModeRewardController::OnGainStored() {
    if (countedFrom) counterBefore = std::exchange(countedFrom, std::nullopt);
}

void SingleModeRewardController::OnLevelGone() {
    counterBefore.reset();
    countedFrom.reset();
}

}  // namespace Inkvale
