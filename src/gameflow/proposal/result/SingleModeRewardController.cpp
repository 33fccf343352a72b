#include "gameflow/proposal/result/SingleModeRewardController.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

SingleModeRewardController::SingleModeRewardController(std::string levelsCounterKey, std::string uaAllowKey,
                                                       std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                                                       ILevelEnvironment* levelEnvironment)
    : RewardController(std::move(uaAllowKey), std::move(uaDeltaLevelsKey), abTestService, levelEnvironment),
      levelsCounterKey(std::move(levelsCounterKey)) {}

bool SingleModeRewardController::IsAvailable() const {
    const int delta = ActualCompletedDeltaCounterLevels();
    return delta == 0 || CompletedLevelsCounter() > delta;
}

int SingleModeRewardController::CompletedLevelsCounter() const {
    return CustomPreferenceStore::GetInt(levelsCounterKey);
}

void SingleModeRewardController::SetCompletedLevelsCounter(int value) {
    CustomPreferenceStore::SetInt(levelsCounterKey, value);
}

}  // namespace Inkvale
