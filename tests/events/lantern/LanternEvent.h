#pragma once

#include <memory>

#include "core/enums/ScreenType.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

class HeldRewards;
class LanternReward;

/// A timed event of an hour: while it runs, its screen lets the player light the lantern once, for coins; then it
/// pauses for six hours and starts again. It never opens itself: the player finds it in the menu.
class LanternEvent final : public LiveOpsProposeController {
public:
    static constexpr auto MainKey = "lantern_event";
    static constexpr float Coins = 250.0f;
    /// Seconds from the press to the grant, while the lantern lights.
    static constexpr float LightingSeconds = 1.0f;

    LanternEvent(ICommonStatisticsService* commonStatisticsService, IPlayerStatisticService* playerStatisticService);
    ~LanternEvent() override;

    /// The key that its screen was registered under.
    static ScreenType Screen();
    static void SetScreen(ScreenType type);
    /// The one that the running game has made, or none.
    static LanternEvent* Find();

    /// Grants what a game closed or killed while the lantern lit left held, then starts as every timed event does.
    void Initialize() override;
    /// Opens its screen.
    void Propose() override;
    bool CanForcePropose() const override { return false; }

    /// In the present period.
    bool IsClaimed() const;
    bool CanClaim() const { return IsActive() && !IsClaimed(); }
    /// Marks the period's lantern as lit and holds its reward, in one commit of the store; false when it cannot be
    /// claimed. `GrantClaim` grants it.
    bool Claim();
    /// Grants a held reward and lets go of it in the same write; nothing when none is held.
    static void GrantClaim();
    const LanternReward& Reward() const { return *reward; }

    std::string LiveOpsAnalyticName() const override { return "lantern"; }
    std::string LiveOpsAnalyticEventId() const override { return "lantern"; }
    std::string LiveOpsAnalyticPosition() const override { return {}; }

protected:
    std::string_view LiveOpsIdKey() const override { return "lantern_event_id"; }

private:
    static HeldRewards Held();

    std::shared_ptr<LanternReward> reward;
};

}  // namespace Inkvale
