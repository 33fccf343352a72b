/*
 * Gives the league's happy hours their two skull multipliers, while the base runs their start,
 * duration and end from the same settings.
 */
#pragma once

#include "core/abtest/HappyHoursSettingsLeague.h"
#include "core/keys/PrefsKeys.h"
#include "events/happyhours/LiveOpsEventController.h"

namespace Inkvale {

/// Multiplies the skulls of the player and of the league's rivals.
class HappyHoursLeagueProposeController final : public LiveOpsEventController {
public:
    HappyHoursLeagueProposeController(LiveOpsProposeController* league, HappyHoursVisualSettings* visualSettings,
                                      const HappyHoursSettingsLeague& settings)
        : LiveOpsEventController("HappyHoursLeagueProposeController",
                                 PrefsKeys::Proposal::LiveOpsEvent::HappyHoursLeagueMainKey, league, visualSettings,
                                 settings),
          settings(settings) {}

    // The base's GetPlayerMultipliedValue uses this one; the rivals' multiplier has to be asked
    // for separately.
    float PointsMultiplier() const override { return settings.PlayerSkullsMultiplier; }
    float BotsSkullsMultiplier() const { return settings.BotsSkullsMultiplier; }

private:
    // A full copy, as the base stores only the IHappyHoursAbSettings part.
    HappyHoursSettingsLeague settings;
};

}  // namespace Inkvale
