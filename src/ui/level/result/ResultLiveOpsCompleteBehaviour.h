#pragma once

#include "ui/level/result/ResultCommonCompleteBehaviour.h"

namespace Inkvale {

/// The look of a won level in an aiming mode, which pays by the enemies hit.
class ResultLiveOpsCompleteBehaviour final : public ResultCommonCompleteBehaviour {
public:
    using ResultCommonCompleteBehaviour::ResultCommonCompleteBehaviour;

private:
    bool WasEarnedBonusCurrency() const override;
    std::string MultipliedRewardLabel(CurrencyType type) override;
    std::string UsualRewardLabel(CurrencyType type) override;
};

}  // namespace Inkvale
