/*
 * Checks the strings under which live events are named: the conversion of an identifier to snake
 * case, and the names given for a pet skin, a league or a reward of the board.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/enums/GameMode.h"
#include "core/enums/LeagueType.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Object.h"
#include "gameflow/proposal/liveops/LiveOpsNames.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {
namespace {

TEST(LiveOpsNames, EnumerationNamesBecomeSnakeCase) {
    // A name that starts in lower case goes the other way and gains a capital, so gold gives Gold
    // while Gold gives gold.
    for (const auto& [input, expected] :
         {std::pair("RollBones", "roll_bones"), std::pair("MansionHammers", "mansion_hammers"),
          std::pair("Gold", "gold"), std::pair("gold", "Gold"), std::pair("A", "a")}) {
        EXPECT_EQ(LiveOpsNames::ConvertStringFormat(input), expected) << input;
    }
    EXPECT_EQ(LiveOpsNames::SeasonEvent::GetEventName(PetSkinType::None), "gems");
    EXPECT_EQ(LiveOpsNames::SeasonEvent::GetEventName(PetSkinType::VampireBat), "vampire_bat");
    EXPECT_EQ(LiveOpsNames::Tournament::GetEventName(LeagueType::Bronze), "bronze");
}

TEST(LiveOpsNames, TheBoardNamesOnlyCurrenciesAndSkins) {
    const auto bones = Make<CurrencyReward>();
    bones->currencyType = CurrencyType::RollBones;
    EXPECT_EQ(LiveOpsNames::Monopoly::GetEventName(bones.get()), "roll_bones");
    // The temporary reward lives to the end of the whole expression, so its raw pointer holds
    // during the call.
    EXPECT_EQ(LiveOpsNames::Monopoly::GetEventName(Make<ChestReward>().get()), "");
    EXPECT_EQ(LiveOpsNames::Monopoly::GetEventName(nullptr), "");
}

}  // namespace
}  // namespace Inkvale
