#pragma once

#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/SucceedLevelFinisher.h"

namespace Inkvale {

/// A won level of an aiming mode adds nothing: the mode has no offers after a level.
using BoltreachCompleteLevelFinisher = SucceedLevelFinisher;

/// An offer in an aiming mode stands for a level, and has no result screen.
class BoltreachProposalCompleteLevelFinisher final : public AfterProposalLevelFinisher {
    void Begin() override {
        FinisherSteps::BeforeResult({this, &BoltreachProposalCompleteLevelFinisher::OnScreenHided});
    }
};

}  // namespace Inkvale
