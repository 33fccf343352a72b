/*
 * Supplies the season event's points multiplier to the base, which times these happy hours against
 * the parent event and applies the multiplier to values.
 */
#pragma once

#include "core/abtest/HappyHoursSettingsSeasonEvent.h"
#include "core/keys/PrefsKeys.h"
#include "events/happyhours/LiveOpsEventController.h"

namespace Inkvale {

/// Multiplies the points of the season event.
class HappyHoursSeasonEventProposeController final : public LiveOpsEventController {
public:
    HappyHoursSeasonEventProposeController(LiveOpsProposeController* seasonEvent,
                                           HappyHoursVisualSettings* visualSettings,
                                           const HappyHoursSettingsSeasonEvent& settings)
        : LiveOpsEventController("HappyHoursSeasonEventProposeController",
                                 PrefsKeys::Proposal::LiveOpsEvent::HappyHoursSeasonEventMainKey, seasonEvent,
                                 visualSettings, settings),
          pointsMultiplier(settings.PlayerPointsMultiplier) {}

    // With a multiplier of 2, the base's GetPlayerMultipliedValue turns 15 points into 30.
    float PointsMultiplier() const override { return pointsMultiplier; }

private:
    // Copied at construction, so later changes to the settings passed in do not reach it.
    float pointsMultiplier;
};

}  // namespace Inkvale
