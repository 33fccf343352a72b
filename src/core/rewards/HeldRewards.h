#pragma once

#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/rewards/UnseenRewards.h"

namespace Inkvale {

/// Rewards that the player has paid for, by a press or a watched video, and that a screen grants a moment later, at
/// the end of its animation. They are kept in the store, each with the claim that names its grant, from the payment
/// until they are granted, so that they are granted exactly once whenever the game is closed or killed in between.
/// What a start grants of them waits in their unseen twin until the menu has shown it.
class HeldRewards {
public:
    HeldRewards(std::string saveKey, std::string unseenKey);

    /// Keeps them in place of whatever was held, and commits the store at once, with the price paid in the same frame.
    /// `claims` names each reward's grant, by its place; a missing name is empty.
    void Hold(const RewardList& rewards, const std::vector<std::string>& claims) const;
    bool IsHeld() const;
    /// Forgets them and commits the store: the caller has granted them in this frame.
    void Release() const;
    /// Grants what is held, where the player sees it granted, and forgets it.
    void GrantHeld() const;
    /// Grants what a game that was closed or killed during the animation left held, and forgets it; what it grants
    /// waits in `Unseen()` for its popup, kept in the commit of the grant.
    void GrantAtStart() const;
    /// What starts granted and the player has not yet seen.
    const UnseenRewards& Unseen() const { return unseen; }

private:
    /// Grants each under its claim, and gives them; commits nothing.
    RewardList OpenHeld() const;

    std::string rewardsKey;
    std::string claimsKey;
    UnseenRewards unseen;
};

}  // namespace Inkvale
