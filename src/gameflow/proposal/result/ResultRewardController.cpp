/*
 * Answers when the result's coin multiplier may be offered and how high it is. The base compares
 * the level counter with a delta, which comes from the A/B data here unless a stored switch
 * replaces it.
 */
#include "gameflow/proposal/result/ResultRewardController.h"

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

bool ResultRewardController::IsBonusAvailableForCurrencyType(CurrencyType type) {
    return ArrayExtension::Contains(TypesForReward, type);
}

ResultRewardController::ResultRewardController(IAbTestService* abTestService, ILevelEnvironment* levelEnvironment)
    : SingleModeRewardController(PrefsKeys::Proposal::ResultRewardLevelsCounter,
                                 PrefsKeys::AbTest::UaLevelsResultRewardAllow,
                                 PrefsKeys::AbTest::UaLevelsResultRewardDeltaCount, abTestService, levelEnvironment) {}

// With a start of 5 and a floor of 2, a wait of 1 second gives 4, and a wait of 10 gives 2, since
// max(-5, 2) is 2.
int ResultRewardController::CurrencyMultiplier(int passedSeconds) const {
    return std::max(AbData().rewardMultipler - passedSeconds, AbData().minRewardMultiplier);
}

bool ResultRewardController::AbAllowToPropose() const {
    return AbData().isAllowedCurrencyBonus;
}

int ResultRewardController::AbLevelsDeltaCount() const {
    return AbData().currencyBonusLevelsDelta;
}

void ResultRewardController::OnLevelCompleted(GameMode) {
    // Levels that end while the offer is disallowed add nothing to the counter.
    if (AllowToPropose()) SetCompletedLevelsCounter(CompletedLevelsCounter() + 1);
}

}  // namespace Inkvale
