#pragma once

#include "ui/level/result/ResultCommonCompleteBehaviour.h"

namespace Inkvale {

/// The look after an offer's scene in an aiming mode, with neither video nor outfit.
class ResultLiveOpsProposalEndCompleteBehaviour final : public ResultCommonCompleteBehaviour {
public:
    using ResultCommonCompleteBehaviour::ResultCommonCompleteBehaviour;

private:
    bool WasEarnedBonusCurrency() const override { return false; }
    bool IsProposalSkinAvailable() const override { return false; }
};

}  // namespace Inkvale
