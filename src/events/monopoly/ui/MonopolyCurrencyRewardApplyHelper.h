#pragma once

#include <functional>

#include "gameflow/proposal/apply/CommonCurrencyRewardApplyHelper.h"

namespace Inkvale {

class CurrencyReward;
class RewardReceiveScreen;

/// Flies only the amounts that its screen allows, and grants the others at once.
class MonopolyCurrencyRewardApplyHelper final : public CommonCurrencyRewardApplyHelper {
public:
    using Predicate = std::function<bool(const CurrencyReward&)>;

    MonopolyCurrencyRewardApplyHelper(RewardReceiveScreen* screen, Predicate canPlayTrail)
        : CommonCurrencyRewardApplyHelper(screen), canPlayTrailFunc(std::move(canPlayTrail)) {}

private:
    bool CanPlayTrail(const CurrencyReward& reward) const override {
        return canPlayTrailFunc && canPlayTrailFunc(reward);
    }

    Predicate canPlayTrailFunc;
};

}  // namespace Inkvale
