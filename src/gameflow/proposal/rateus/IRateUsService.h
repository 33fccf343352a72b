#pragma once

#include <string>

namespace Inkvale {

/// Knows whether the player has rated the game, and what that pays.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual bool IsRated() const = 0;
    virtual void RateApplication() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual std::string UiRewardText() const = 0;
    /// Keeps the reward that a rating has earned, and commits the store with the rating, until its button pays it:
    /// a game that ends in between shows it again. Nothing where the reward is off.
    virtual void HoldReward() = 0;
    virtual bool IsRewardHeld() const = 0;
    /// Pays the reward, and forgets a held one in the same commit.
    virtual void ApplyReward() = 0;
    /// Translated.
    virtual std::string GetDescriptionText(bool isRated) const = 0;
};

}  // namespace Inkvale
