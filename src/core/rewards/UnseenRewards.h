#pragma once

#include <string>

#include "core/rewards/RewardData.h"

namespace Inkvale {

/// Rewards that a start granted for a game that was closed or killed before its screen showed them. They wait in the
/// store until the player has seen them in the popup that their claim shows. Kept in the commit of the grant, they
/// survive a game killed again while the popup shows: the next start shows them once more and grants nothing.
class UnseenRewards {
public:
    explicit UnseenRewards(std::string saveKey) : saveKey(std::move(saveKey)) {}

    /// Adds them, nulls left out, after those kept already. Commits nothing: the grant that the caller makes commits
    /// them with it.
    void Keep(const RewardList& rewards) const;
    bool IsAny() const;
    /// A new copy at every call.
    RewardList Rewards() const;
    /// Forgets them and commits the store: the player has seen them.
    void Forget() const;

private:
    std::string saveKey;
};

}  // namespace Inkvale
