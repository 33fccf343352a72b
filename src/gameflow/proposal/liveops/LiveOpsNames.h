#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/LeagueType.h"
#include "core/skins/PetSkinType.h"

namespace Inkvale {

class RewardData;

/// The identifiers that the timed events give to analytics.
namespace LiveOpsNames {

/// "RollBones" becomes "roll_bones".
std::string ConvertStringFormat(std::string_view input);

struct Boltreach {
    static std::string GetEventName(GameMode mode) { return ConvertStringFormat(EnumName(mode)); }
};

struct Monopoly {
    /// Empty for anything but a currency, an outfit or a weapon skin.
    static std::string GetEventName(const RewardData* reward);
};

struct SeasonEvent {
    static std::string GetEventName(PetSkinType mode) {
        return mode == PetSkinType::None ? "gems" : ConvertStringFormat(EnumName(mode));
    }
};

struct Tournament {
    static std::string GetEventName(LeagueType mode) { return ConvertStringFormat(EnumName(mode)); }
};

}  // namespace LiveOpsNames

}  // namespace Inkvale
