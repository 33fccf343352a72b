/*
 * Turns the authored rows into reward lists, for a single show or for the whole sequence. A row
 * picks between its two currency lists at the time of the call, so the same row can give different
 * currency once the mansion becomes available.
 */
#include "gameflow/proposal/packs/SequenceSingleRewardPackSettings.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

void SequenceSingleRewardPackSettings::SequenceData::Fields(FieldVisitor& visit) {
    visit("currencyReward", currencyReward);
    visit("useNoMansionCurrencyReward", useNoMansionCurrencyReward);
    visit("noMansionCurrencyReward", noMansionCurrencyReward);
    visit("shooterSkinReward", shooterSkinReward);
    visit("weaponSkinReward", weaponSkinReward);
}

void SequenceSingleRewardPackSettings::Fields(FieldVisitor& visit) {
    visit("sequenceData", sequenceData);
}

// Both conditions are needed for the swap: with the flag set and the mansion unavailable the row
// gives `noMansionCurrencyReward`; with the flag clear it gives `currencyReward` even without a
// mansion. Skins are added either way.
RewardList SequenceSingleRewardPackSettings::SequenceData::RewardData() const {
    const bool isReplaced =
        useNoMansionCurrencyReward && !CurrencyTypeExtensions::IsMansionAvailableForShow(CurrencyType::MansionHammers);
    return RewardDataUtility::Join(isReplaced ? noMansionCurrencyReward : currencyReward, shooterSkinReward,
                                   weaponSkinReward);
}

RewardList SequenceSingleRewardPackSettings::SequenceData::AllRewardData() const {
    return RewardDataUtility::Join(currencyReward, noMansionCurrencyReward, shooterSkinReward, weaponSkinReward);
}

// Valid indices run from 0 to one below the row count: with three rows, 2 is the last, while 3 or
// -1 is logged and gives an empty list. `GetRewardPack` makes the same check first, so it does not
// reach the log.
RewardList SequenceSingleRewardPackSettings::GetSequenceData(int i) const {
    if (CanProposeSequenceData(i)) return sequenceData[i].RewardData();
    CustomDebug::LogFormat("Wrong logic detected in {0}. Trying to get {1} number for rewards data with length {2}",
                           Name(), i, sequenceData.size());
    return {};
}

// Goes through `RewardData()`, so each row contributes only the currency list in force now.
RewardList SequenceSingleRewardPackSettings::GetSequenceData() const {
    RewardList rewards;
    for (const SequenceData& row : sequenceData) rewards = RewardDataUtility::Join(rewards, row.RewardData());
    return rewards;
}

}  // namespace Inkvale
