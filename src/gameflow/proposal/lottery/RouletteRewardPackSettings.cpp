/*
 * Builds the chest lottery's random pack and decides by chance when the best reward comes up.
 * Loading first normalises how the rewards are received; each random pack is then drawn one reward
 * at a time, with the pack so far deciding which list the next draw uses. Skins of the authored
 * sequence are kept out of these draws. The best reward roll is separate: it reads only the chance
 * tables and its two indices, not the pack.
 */
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {
namespace {

// Compares pointers, not contents: two rewards with equal values but separate objects count as
// different.
bool Holds(const RewardList& rewards, const std::shared_ptr<RewardData>& reward) {
    return std::ranges::find(rewards, reward) != rewards.end();
}

}  // namespace

void RouletteRewardPackSettings::ChancesInfo::Fields(FieldVisitor& visit) {
    visit("chances", chances);
}

void RouletteRewardPackSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("maxPremiumRewardCountInPack", maxPremiumRewardCountInPack);
    visit("additionalBestPrizeReward", additionalBestPrizeReward);
    visit("sequenceBestRewardChances", sequenceBestRewardChances);
    visit("commonBestRewardChances", commonBestRewardChances);
}

// Overwrites the receive type in all four lists, whatever they held. The joined list shares its
// rewards with the members, so the change reaches the originals. Sequence rows and best prizes are
// not touched here.
void RouletteRewardPackSettings::OnLoaded() {
    for (const auto& reward :
         RewardDataUtility::Join(currencyRewards, shooterSkinRewards, weaponSkinRewards, premiumCurrencyRewards)) {
        reward->receiveType = RewardDataReceiveType::Default;
    }
    for (const auto& reward : currencyRewards) reward->currencyType = CurrencyType::Simple;
}

// Picks a source for each draw: skins, else premium currency, else plain currency. With
// `skinsCountInPack` = 2, `rewardCountInPack` = 3 and plenty of skins, the first two draws use
// skins and prizes and the third uses currency.
RewardList RouletteRewardPackSettings::GetCommonShowRewardPack() {
    RewardList ignoredShooterSkins;
    RewardList ignoredWeaponSkins;
    // Gathers the skins of every row, not just of the shows already seen. Empty slots are skipped
    // before `Type()` is called on them.
    for (const SequenceData& row : sequenceData) {
        for (const auto& reward : row.RewardData()) {
            if (!reward) continue;
            if (reward->Type() == RewardType::ShooterSkin) ignoredShooterSkins.push_back(reward);
            if (reward->Type() == RewardType::WeaponSkin) ignoredWeaponSkins.push_back(reward);
        }
    }

    const RewardList prizes = RewardDataUtility::Join(additionalBestPrizeReward);
    // Settled once before drawing: a single available skin closes the premium branch for the whole
    // pack, even after the skin quota is met.
    const bool mayDrawPremium = AvailableSkinsRewardData().empty();
    RewardList pack;
    for (int draw = 0; draw < rewardCountInPack; ++draw) {
        const RewardList skins = AvailableSkinsRewardData();
        const RewardList premium = AvailablePremiumCurrencyRewardData();
        // A best prize counts towards the skin quota and the premium quota alike, since it can be
        // drawn from either list.
        const auto skinLike = std::ranges::count_if(
            pack, [&](const auto& reward) { return Holds(skins, reward) || Holds(prizes, reward); });
        const auto premiumLike = std::ranges::count_if(
            pack, [&](const auto& reward) { return Holds(premium, reward) || Holds(prizes, reward); });
        const auto isMissing = [&](const auto& reward) { return !Holds(pack, reward); };

        RewardList candidates;
        // At least one real skin must still be outside the pack; prizes alone do not keep this
        // branch open.
        if (skinLike < skinsCountInPack && std::ranges::any_of(skins, isMissing)) {
            candidates = RewardDataUtility::Join(skins, prizes);
        } else if (premiumLike < maxPremiumRewardCountInPack && mayDrawPremium &&
                   std::ranges::any_of(premium, isMissing)) {
            candidates = RewardDataUtility::Join(premium, prizes);
        } else {
            candidates = AvailableCurrencyRewardData();
        }
        if (!ignoredShooterSkins.empty())
            candidates =
                RewardDataUtility::RemoveIgnoredCharacterSkinRewards(std::move(candidates), ignoredShooterSkins);
        if (!ignoredWeaponSkins.empty())
            candidates = RewardDataUtility::RemoveIgnoredWeaponSkinRewards(std::move(candidates), ignoredWeaponSkins);
        // Removes what the pack already holds, so no reward object is drawn twice.
        candidates = RewardDataUtility::Except(std::move(candidates), pack);
        AddRandomReward(pack, std::move(candidates));
    }
    // The engine's own shuffle, so that one seed gives one pack.
    for (int i = static_cast<int>(pack.size()) - 1; i > 0; --i) std::swap(pack[i], pack[Random::Range(0, i + 1)]);
    return pack;
}

// Shows beyond the sequence share the common row: with three sequence rows, `showIndex` 2 uses the
// last of them and 3 uses `commonBestRewardChances`. A negative index goes to the common row too.
bool RouletteRewardPackSettings::ShouldGiveBestReward(int showIndex, int iterationIndex) const {
    const ChancesInfo& row = showIndex >= 0 && showIndex < std::ssize(sequenceBestRewardChances)
                                 ? sequenceBestRewardChances[showIndex]
                                 : commonBestRewardChances;
    // A row shorter than the number of openings is logged and counts as no best reward.
    if (iterationIndex < 0 || iterationIndex >= std::ssize(row.chances)) {
        CustomDebug::LogFormat("No data found for chances for iterationIndex = {0}", iterationIndex);
        return false;
    }
    const float chance = row.chances[iterationIndex];
    // Without this test a roll of exactly 0 would pass the `<=` below and grant a reward whose
    // chance is 0.
    if (chance <= 0.0f) return false;
    return Random::Value() <= chance;
}

}  // namespace Inkvale
