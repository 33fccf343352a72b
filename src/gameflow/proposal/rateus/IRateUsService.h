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
    virtual void ApplyReward() = 0;
    /// Translated.
    virtual std::string GetDescriptionText(bool isRated) const = 0;
};

}  // namespace Inkvale
