/*
 * Describes the stored progress record to a field visitor and keeps its two currency lists. Each
 * list holds amounts tagged with their currency, and reading and writing both look a row up by
 * that tag. Collected and extra amounts are separate lists, so a change to one leaves the other
 * alone.
 */
#include "levels/environment/LevelProgressData.h"

#include "core/settings/FindRow.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

using Amount = LevelProgressData::Amount;

float Get(const std::vector<Amount>& amounts, CurrencyType type) {
    return ValueOf(FindRow(amounts, &Amount::type, type), &Amount::value);
}

void Set(std::vector<Amount>& amounts, CurrencyType type, float value) {
    // The match looks at the type alone, so the amount already held plays no part in finding the
    // row to write.
    CommonUtility::Put(amounts, {type, value}, [&](const Amount& amount) { return amount.type == type; });
}

}  // namespace

// The visitor sees these two keys and not the member names, so the members can be renamed as long
// as the strings stay.
void LevelProgressData::Amount::Fields(FieldVisitor& visit) {
    visit("Item1", type);
    visit("Item2", value);
}

// A new member of the record needs a line here, or the visitor never meets it. LevelProgress
// stores the record as a whole, so a changed key no longer fits records stored under the old one.
void LevelProgressData::Fields(FieldVisitor& visit) {
    visit("invokedPetSkinType", invokedPetSkinType);
    visit("sublevelKilledEnemiesCount", sublevelKilledEnemiesCount);
    visit("killedEnemiesCount", killedEnemiesCount);
    visit("wasBarFillingShown", wasBarFillingShown);
    visit("wasSkinClaimed", wasSkinClaimed);
    visit("wasSkinSkipped", wasSkinSkipped);
    visit("wasAnotherModeTransition", wasAnotherModeTransition);
    visit("wasProgressBonusClaimed", wasProgressBonusClaimed);
    visit("wasCurrencyBonusClaimed", wasCurrencyBonusClaimed);
    visit("multipliedCurrencyPenalty", multipliedCurrencyPenalty);
    visit("multipliedCurrencyType", multipliedCurrencyType);
    visit("wasPremiumShopShown", wasPremiumShopShown);
    visit("wasShopShown", wasShopShown);
    visit("wasRouletteShown", wasRouletteShown);
    visit("wasForcemeterShown", wasForcemeterShown);
    visit("wasBonusLevelProposed", wasBonusLevelProposed);
    visit("levelCollectedCurrency", levelCollectedCurrency);
    visit("levelExtraCurrency", levelExtraCurrency);
}

float LevelProgressData::GetCollectedCurrency(CurrencyType type) const {
    return Get(levelCollectedCurrency, type);
}

void LevelProgressData::SetCollectedCurrency(CurrencyType type, float value) {
    Set(levelCollectedCurrency, type, value);
}

float LevelProgressData::GetExtraCurrency(CurrencyType type) const {
    return Get(levelExtraCurrency, type);
}

void LevelProgressData::SetExtraCurrency(CurrencyType type, float value) {
    Set(levelExtraCurrency, type, value);
}

}  // namespace Inkvale
