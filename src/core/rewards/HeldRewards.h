#pragma once

#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/rewards/UnseenRewards.h"

namespace Inkvale {

/// Rewards that the player has paid for, by a press or a watched video, and that a screen grants a moment later, at
/// the end of its animation. They are kept in the store, each with the claim that names its grant, from the payment
/// until they are granted, so that they are granted exactly once whenever the game is closed or killed in between.
class HeldRewards {
public:
    explicit HeldRewards(std::string saveKey);

    /// Keeps them in place of whatever was held, and commits the store at once, with the price paid in the same frame.
    /// `claims` names each reward's grant, by its place; a missing name is empty.
    void Hold(const RewardList& rewards, const std::vector<std::string>& claims) const;
    bool IsHeld() const;
    /// Forgets them and commits the store: the caller has granted them in this frame.
    void Release() const;
    /// Grants what is held, as a game that was closed or killed during the animation left it, and forgets it. With
    /// `unseen`, at a start, what it grants waits there for its popup, kept in the same commit as the grant.
    void GrantHeld(const UnseenRewards* unseen = nullptr) const;

private:
    std::string rewardsKey;
    std::string claimsKey;
};

}  // namespace Inkvale
