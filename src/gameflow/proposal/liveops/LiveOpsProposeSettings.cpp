/*
 * Builds one event's rules from the A/B data through pointers to members, so events with
 * differently named fields can share the same copying code.
 */
#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"

#include "core/abtest/AbTestData.h"

namespace Inkvale {

LiveOpsProposeSettings LiveOpsProposeSettings::FromAbTest(const AbTestData& data, const AbFields& fields) {
    LiveOpsProposeSettings settings;
    settings.IsAvailable = data.*fields.isAvailable;
    settings.DurationTime = data.*fields.duration;
    settings.MinLevelForLiveOps = data.*fields.minLevel;
    settings.IsReloadTimeUsed = data.*fields.useReloadTimer;
    // The brackets are required, since a call binds tighter than `.*`.
    settings.ReloadTime = (data.*fields.reloadTime).ReloadSeconds();
    settings.NotificationSecondsBeforeLiveOpsFinish = data.*fields.notificationBeforeFinish;
    settings.AvailabilitySettings = data.*fields.availability;
    return settings;
}

}  // namespace Inkvale
