/*
 * Keeps the balances as floats in the preference store and pays out what a level earned. Nothing
 * is cached: each read goes to the store, and adding and removing both end in `SetEarnedCurrency`,
 * which writes, journals the difference and raises the change event. When a level is decided,
 * `Level_OnDecided` takes the amounts from `LevelEndPays` and adds them one by one under a journal
 * claim.
 */
#include "core/player/PlayerCurrencyData.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/ILevelOutcome.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "engine/base/Journal.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {

std::string PlayerCurrencyData::GetSavedPrefsKey(CurrencyType type) {
    if (type == CurrencyType::None) {
        CustomDebug::LogErrorFormat("Trying to find prefs key for {0} currency type", type);
        return {};
    }
    // Saves keep the coins under this name. It has nothing to do with the currency Skulls.
    return type == CurrencyType::Simple ? PrefsKeys::PlayerInfo::CurrencyCount
                                        : PrefsKeys::PlayerInfo::CurrencyCountPrefix + EnumName(type);
}

PlayerCurrencyData::PlayerCurrencyData(ILevelEnvironment* levelEnvironment) : levelEnvironment(levelEnvironment) {
    LevelGainEvents::OnDecided.Add(this, &PlayerCurrencyData::Level_OnDecided);
}

float PlayerCurrencyData::GetEarnedCurrency(CurrencyType type) const {
    return CustomPreferenceStore::GetFloat(GetSavedPrefsKey(type));
}

void PlayerCurrencyData::SetEarnedCurrency(CurrencyType type, float value) {
    if (const std::string key = GetSavedPrefsKey(type); !key.empty()) {
        // Read before the write, as the journal takes the difference: going from 30 to 50 records
        // a change of 20 and a balance of 50.
        const float before = CustomPreferenceStore::GetFloat(key);
        CustomPreferenceStore::SetFloat(key, value);
        Journal::RecordChange(EnumName(type), value - before, value);
    }
    OnAnyCurrencyCountChanged.Raise();
}

void PlayerCurrencyData::AddCurrency(CurrencyType type, float addedCurrencyAmount) {
    SetEarnedCurrency(type, GetEarnedCurrency(type) + addedCurrencyAmount);
    // Raised after the new balance is stored and after `OnAnyCurrencyCountChanged`, so a listener
    // that reads the balance finds the amount already in it.
    OnCurrencyAdded.Raise(type, addedCurrencyAmount);
}

bool PlayerCurrencyData::TryRemoveCurrency(CurrencyType type, float value) {
    const float balance = GetEarnedCurrency(type);
    // The whole balance may be spent: 100 out of 100 leaves 0, while 101 is refused.
    const bool canPay = value <= balance;
    if (canPay) SetEarnedCurrency(type, balance - value);
    return canPay;
}

bool PlayerCurrencyData::PaysAtFinish(const LevelContext& context, LevelResult result) {
    // An accomplished proposal pays whatever `isEndOfLevel` says, except in a Boltreach live-ops
    // mode. Any other result must be accomplished and fall at the end of the level.
    return LevelResultExtension::IsProposalAccomplished(result)
               ? !GameModeExtension::IsBoltreachLiveOps(context.mode)
               : LevelResultExtension::IsLevelAccomplished(result) && context.isEndOfLevel;
}

std::string PlayerCurrencyData::LevelEndClaim(GameMode mode) {
    // Levels are counted as they start, so the count names this play of the level: paid again, it shows.
    if (!Journal::IsOpen()) return {};
    // In mode `Draw` with a level count of 12 this gives `level_end:Draw:12`.
    return "level_end:" + std::string(EnumName(mode)) + ":" +
           std::to_string(CustomPreferenceStore::GetInt(PrefsKeys::Analytics::LevelsCount));
}

std::vector<std::pair<CurrencyType, float>> PlayerCurrencyData::LevelEndPays(ILevelEnvironment& level,
                                                                             LevelResult result) {
    std::vector<std::pair<CurrencyType, float>> pays;
    const Ref<LevelContext> context = level.Context();
    const Ref<ILevelOutcome> outcome = level.Outcome();
    if (!context || !outcome || !PaysAtFinish(*context, result)) return pays;
    // Every type in `PlayerTypes` gets an entry, even one that earned 0, so an empty list means
    // that the level does not pay, not that it earned nothing.
    for (const CurrencyType type : PlayerTypes) pays.emplace_back(type, outcome->CurrencyPerLevelEnd(type));
    return pays;
}

void PlayerCurrencyData::Level_OnDecided(const LevelGain& gain) {
    if (!gain.takesEnd) return;
    const std::vector<std::pair<CurrencyType, float>> pays = LevelEndPays(*levelEnvironment, gain.result);
    if (pays.empty()) return;
    // The context can be read unchecked, because `LevelEndPays` returns an empty list without one.
    // The claim is a named local so that it lives until the loop has made its last payment.
    const Journal::Claim claim(LevelEndClaim(levelEnvironment->Context()->mode));
    for (const auto& [type, value] : pays) AddCurrency(type, value);
}

}  // namespace Inkvale
