#pragma once

#include "ui/level/result/ResultCommonCompleteBehaviour.h"

namespace Inkvale {

/// The look of a finished bonus level, whose video multiplies the gems.
class ResultBonusCompleteBehaviour final : public ResultCommonCompleteBehaviour {
public:
    using ResultCommonCompleteBehaviour::ResultCommonCompleteBehaviour;

private:
    CurrencyType BonusCurrencyType() const override { return CurrencyType::Premium; }
};

}  // namespace Inkvale
