/*
 * Answers the common won look from the level-end amounts of `LevelProgress`: the bonus currency
 * counts as earned only above zero, and both labels pass the same waited seconds and differ in the
 * two flags.
 */
#include "ui/level/result/ResultLiveOpsCompleteBehaviour.h"

#include "levels/environment/LevelProgress.h"

namespace Inkvale {

bool ResultLiveOpsCompleteBehaviour::WasEarnedBonusCurrency() const {
    return Progress().CurrencyPerLevelEnd(BonusCurrencyType()) > 0.0f;
}

std::string ResultLiveOpsCompleteBehaviour::MultipliedRewardLabel(CurrencyType type) {
    return Progress().UiLiveOpsCurrencyPerLevelEnd(type, passedSecondsAfterShowScreen, true, true);
}

std::string ResultLiveOpsCompleteBehaviour::UsualRewardLabel(CurrencyType type) {
    return Progress().UiLiveOpsCurrencyPerLevelEnd(type, passedSecondsAfterShowScreen, false, false);
}

}  // namespace Inkvale
