#pragma once

#include "core/settings/SettingsLink.h"

namespace Inkvale {

class FieldVisitor;
class HappyHoursVisualSettings;
class SeasonEventSettings;
class SeasonEventVisualSettings;
class SequenceRewardPackSettings;
class SpinRouletteSettings;

/// The season's files, linked from the group "seasonEvent" of `settings/IngameData`: its track and looks, the
/// packs that draw its wheel and force meter prizes, and the looks of its happy hours.
/// Its folder adds it to the hub as it registers its types.
struct SeasonEventLinks {
    void Fields(FieldVisitor& visit);

    /// Those of the loaded hub.
    static const SeasonEventLinks& Get();

    SettingsLink<SeasonEventSettings> seasonEventSettings;
    SettingsLink<SeasonEventVisualSettings> seasonEventVisualSettings;
    SettingsLink<SequenceRewardPackSettings> forceMeterSeasonEventRewardPackSettings;
    SettingsLink<SpinRouletteSettings> spinRouletteCashSeasonEventRewardPackSettings;
    SettingsLink<SpinRouletteSettings> spinRouletteSkinSeasonEventRewardPackSettings;
    SettingsLink<SpinRouletteSettings> spinRouletteWaiponSeasonEventRewardPackSettings;
    SettingsLink<HappyHoursVisualSettings> happyHoursVisualSettings;
};

}  // namespace Inkvale
