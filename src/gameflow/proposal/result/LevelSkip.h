#pragma once

#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

/// The offer to skip a level, as a rule for a video.
class LevelSkip final : public Object, public IProposable {
public:
    bool IsAvailable() const override;
    bool CanPropose() const override { return IsAvailable(); }
    bool NeedRewardVideoWatching() const;
    void Propose(Callback<bool> onProposed) override;
};

/// Grants the skip for a rewarded video watched to the end.
class RewardVideoImplementation final : public IProposeImplementation {
public:
    /// Tells the player when there is no video or no network.
    void Propose(Callback<bool> onProposed) override;
};

/// Grants the skip at once.
class NoVideoImplementation final : public IProposeImplementation {
public:
    void Propose(Callback<bool> onProposed) override { onProposed(true); }
};

}  // namespace Inkvale
