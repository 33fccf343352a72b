/*
 * Holds the season event's rules, with defaults that stand until something writes over them: 3
 * points per level, a return once a reward is reached, and a lock while the previous one is
 * unclaimed.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

class FieldVisitor;

INKVALE_ENUM(SeasonEventReturnType, None = 0, ReturnAfterEveryLevel = 1, ReturnIfCanClaimReward = 2,
             ReturnWhenRewardReached = 3);

/// The rules of the season event.
struct SeasonEventAbSettings {
    void Fields(FieldVisitor& visit);

    int PointsPerLevel = 3;
    SeasonEventReturnType ReturnType = SeasonEventReturnType::ReturnWhenRewardReached;
    int RewardsVariantIndex = 0;
    int PointsPerStepVariantIndex = 0;
    bool LockIfPreviousUnclaimed = true;
    std::string AdModule = "RewardedVideo";
};

}  // namespace Inkvale
