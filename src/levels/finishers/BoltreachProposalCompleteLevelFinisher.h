#pragma once

#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/SucceedLevelFinisher.h"

namespace Inkvale {

/// An offer in an aiming mode stands for a level, and has no result screen.
class BoltreachProposalCompleteLevelFinisher final : public SucceedLevelFinisher {
    void Begin() override {
        FinisherSteps::BeforeResult({this, &BoltreachProposalCompleteLevelFinisher::OnScreenHided});
    }
};

}  // namespace Inkvale
