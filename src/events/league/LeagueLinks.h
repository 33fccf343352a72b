#pragma once

#include "core/settings/SettingsLink.h"

namespace Inkvale {

class FieldVisitor;
class BotSettings;
class ChestSettings;
class HappyHoursVisualSettings;
class LeagueRewardSettings;
class LeagueSettings;
class LeagueVisualSettings;

/// The league's files, linked from the group "league" of `settings/IngameData`.
/// Its folder adds it to the hub as it registers its types.
struct LeagueLinks {
    void Fields(FieldVisitor& visit);

    /// Those of the loaded hub.
    static const LeagueLinks& Get();

    SettingsLink<LeagueSettings> leagueSettings;
    SettingsLink<LeagueVisualSettings> leagueVisualSettings;
    SettingsLink<LeagueRewardSettings> leagueRewardSettings;
    SettingsLink<BotSettings> botSettings;
    SettingsLink<ChestSettings> chestSettings;
    SettingsLink<HappyHoursVisualSettings> happyHoursVisualSettings;
};

}  // namespace Inkvale
