#pragma once

#include <array>
#include <memory>

#include "core/timers/RealtimeTimer.h"
#include "engine/base/DateTime.h"

namespace Inkvale {

class CurrencyReward;

/// The passive income of the mansion's rooms: one stored countdown on the UTC clock per room, and what each room pays
/// when it is over. A room index without a timer answers as an inactive one.
class MansionRewardController final : public Object {
public:
    static constexpr int RoomsCount = 4;

    MansionRewardController();

    /// Null outside 0 to 3.
    RealtimeTimer* GetRefreshTimer(int roomIndex) const;
    bool IsTimerActive(int roomIndex) const;
    /// Whether the room's period still runs. One that ended while nothing watched its timer is over too, although
    /// its dates are still stored.
    bool IsIncomeRunning(int roomIndex) const;
    /// Local now plus the time left; now for a room whose timer is missing or not running.
    DateTime GetNextRefreshDate(int roomIndex) const;
    /// A new record each time; null, with a log, for a room that has no reward.
    std::shared_ptr<CurrencyReward> RewardForRoom(int index) const;
    /// Starts the room's next period at once, and counts the claim.
    void MarkRewardApplied(int roomIndex);
    /// What the room's income pays until MarkRewardApplied: `mansion:ROOM:income:N`, the stored count of the room's
    /// claims and this one. Empty while the journal is closed.
    std::string IncomeClaim(int roomIndex) const;
    static float GetCooldownForPassiveIncome(int roomIndex);
    /// Whether a timer of the former key still ran; that timer is dropped in any case.
    bool IsOldUser(int roomIndex) const;

    bool WasFreeKeyReceived() const;
    void MarkFreeKeyReceived();
    /// The smallest date when no room's timer runs.
    DateTime NearNextRefreshDate() const;

private:
    std::array<std::shared_ptr<RealtimeTimer>, RoomsCount> refreshTimers;
};

}  // namespace Inkvale
