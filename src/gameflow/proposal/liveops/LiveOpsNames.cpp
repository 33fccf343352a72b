/*
 * Turns enum names into the lower-case, underscored identifiers used for analytics, and picks the
 * enum to name a reward by from the reward's actual type.
 */
#include "gameflow/proposal/liveops/LiveOpsNames.h"

#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

// Each capital becomes an underscore and a small letter, so "RollBones" is first "_roll_bones" and
// loses its leading underscore at the end. Empty input gives an empty name.
std::string LiveOpsNames::ConvertStringFormat(std::string_view input) {
    constexpr char toLower = 'a' - 'A';
    std::string name;
    for (const char letter : input) {
        const bool isUpper = letter >= 'A' && letter <= 'Z';
        if (isUpper) name += '_';
        name += isUpper ? static_cast<char>(letter + toLower) : letter;
    }
    // Applies where the input began with a small letter: "gems" gives "Gems". After a leading
    // capital, the first character is an underscore.
    if (name[0] >= 'a' && name[0] <= 'z') name[0] -= toLower;
    name.erase(name.find_last_not_of('_') + 1);
    return name.erase(0, name.find_first_not_of('_'));
}

std::string LiveOpsNames::Monopoly::GetEventName(const RewardData* reward) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return ConvertStringFormat(EnumName(currency->currencyType));
    if (const auto* outfit = dynamic_cast<const ShooterSkinReward*>(reward))
        return ConvertStringFormat(EnumName(outfit->skinType));
    if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(reward))
        return ConvertStringFormat(EnumName(weapon->skinType));
    return {};
}

}  // namespace Inkvale
