#pragma once

#include "core/abtest/ProposalAvailabilitySettings.h"

namespace Inkvale {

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
};

}  // namespace Inkvale
