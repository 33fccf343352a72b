#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// A question of the meta game that a level may put to the player before its play begins, such as a request for a
/// rating. The layer that owns it registers it with `LevelStartProposals` when the services are built.
class ILevelStartProposal {
public:
    virtual ~ILevelStartProposal() = default;

    virtual bool CanPropose() const = 0;
    /// Calls back when the question has gone, or at once when it is not due.
    virtual void Propose(Callback<> onProposed) = 0;
};

}  // namespace Inkvale
