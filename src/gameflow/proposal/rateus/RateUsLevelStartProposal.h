#pragma once

#include "gameflow/proposal/rateus/RateUsProposal.h"
#include "levels/loaders/ILevelStartProposal.h"

namespace Inkvale {

/// The request for a rating, as a level puts it before its play.
class RateUsLevelStartProposal final : public ILevelStartProposal {
public:
    explicit RateUsLevelStartProposal(RateUsProposal* rateUs) : rateUs(rateUs) {}

    bool CanPropose() const override { return rateUs->CanPropose(); }
    void Propose(Callback<> onProposed) override { rateUs->Propose(std::move(onProposed)); }

private:
    RateUsProposal* rateUs;
};

}  // namespace Inkvale
