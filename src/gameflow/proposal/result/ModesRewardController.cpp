#include "gameflow/proposal/result/ModesRewardController.h"

#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

ModesRewardController::ModesRewardController(std::string levelsCounterPrefix, std::string uaAllowKey,
                                             std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                                             ILevelEnvironment* levelEnvironment)
    : RewardController(std::move(uaAllowKey), std::move(uaDeltaLevelsKey), abTestService, levelEnvironment),
      levelsCounterPrefix(std::move(levelsCounterPrefix)) {}

bool ModesRewardController::IsAvailable(GameMode mode) const {
    const int delta = ActualCompletedDeltaCounterLevels();
    return (delta == 0 || GetCompletedLevelsCounter(mode) >= delta) && AllowToPropose();
}

int ModesRewardController::GetCompletedLevelsCounter(GameMode mode) const {
    return CustomPreferenceStore::GetInt(levelsCounterPrefix + EnumName(mode), ActualCompletedDeltaCounterLevels() + 1);
}

void ModesRewardController::SetCompletedLevelsCounter(GameMode mode, int value) {
    CustomPreferenceStore::SetInt(levelsCounterPrefix + EnumName(mode), value);
}

}  // namespace Inkvale
