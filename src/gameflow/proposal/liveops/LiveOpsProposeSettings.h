#pragma once

#include "core/abtest/ProposalAvailabilitySettings.h"

namespace Inkvale {

struct AbTestData;
struct LiveOpsReloadTime;

/// The rules of one timed event; times are in seconds.
struct LiveOpsProposeSettings {
    bool IsAvailable = false;
    float DurationTime = 0.0f;
    /// Added to the pause after an event when `IsReloadTimeUsed`.
    float ReloadTime = 0.0f;
    int MinLevelForLiveOps = 0;
    bool IsReloadTimeUsed = false;
    float NotificationSecondsBeforeLiveOpsFinish = 0.0f;
    ProposalAvailabilitySettings AvailabilitySettings;

    /// Where one event's rules stand in the A/B data, in the order in which each event declares them there.
    struct AbFields {
        bool AbTestData::*isAvailable;
        int AbTestData::*minLevel;
        float AbTestData::*duration;
        bool AbTestData::*useReloadTimer;
        LiveOpsReloadTime AbTestData::*reloadTime;
        float AbTestData::*notificationBeforeFinish;
        ProposalAvailabilitySettings AbTestData::*availability;
    };
    static LiveOpsProposeSettings FromAbTest(const AbTestData& data, const AbFields& fields);
};

}  // namespace Inkvale
