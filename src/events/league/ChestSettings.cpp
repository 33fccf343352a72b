/*
 * Looks up the setup of a chest type and draws its contents. ChestSettings::GetChestData hands out
 * a ChestData, whose reward mask decides which pools RandomChestRewards draws from. Skins come
 * from the referenced ChestSkinsRewardSettings, which filters out unavailable ones before drawing;
 * currencies come from the chest's own lists.
 */
#include "events/league/ChestSettings.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueRewardSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"

namespace Inkvale {

namespace {

template <class Rewards>
std::shared_ptr<RewardData> RandomAvailable(const RewardPackSettings& pack, const Rewards& rewards) {
    // Copying into a RewardList turns pointers to the concrete skin classes into RewardData
    // pointers, so one template serves all three skin vectors. The filter runs before the draw, so
    // an empty result means null.
    const RewardList available = pack.SelectAvailableRewardData(RewardList(rewards.begin(), rewards.end()));
    return available.empty() ? nullptr : RewardDataUtility::GetRandomReward(available);
}

template <class Rewards>
void AddRandom(RewardList& contents, const Rewards& rewards) {
    // A currency flag whose list is empty adds nothing. No availability filter is applied here,
    // unlike for skins.
    if (rewards.empty()) return;
    if (auto reward = RewardDataUtility::GetRandomReward(RewardList(rewards.begin(), rewards.end())))
        contents.push_back(std::move(reward));
}

}  // namespace

void ChestSkinsRewardSettings::Fields(FieldVisitor& visit) {
    RewardPackSettings::Fields(visit);
    visit("shooterSkinRewards", shooterSkinRewards);
    // The key is spelled exactly like the member; correcting one spelling here changes the name
    // under which the field is visited.
    visit("weponSkinRewards", weponSkinRewards);
    visit("petSkinRewards", petSkinRewards);
}

std::shared_ptr<RewardData> ChestSkinsRewardSettings::RandomShooterSkinReward() const {
    return RandomAvailable(*this, shooterSkinRewards);
}

std::shared_ptr<RewardData> ChestSkinsRewardSettings::RandomWeaponSkinReward() const {
    return RandomAvailable(*this, weponSkinRewards);
}

std::shared_ptr<RewardData> ChestSkinsRewardSettings::RandomPetSkinReward() const {
    return RandomAvailable(*this, petSkinRewards);
}

void ChestData::Fields(FieldVisitor& visit) {
    visit("chestType", chestType);
    visit("chestRewardMask", chestRewardMask);
    visit("softCurrencyRewards", softCurrencyRewards);
    visit("hardCurrencyRewards", hardCurrencyRewards);
    visit("mansionHammersCurrencyRewards", mansionHammersCurrencyRewards);
    visit("bonesCurrencyRewards", bonesCurrencyRewards);
    visit("chestSkinsRewardData", chestSkinsRewardData);
}

// With a mask of 22 (2 + 4 + 16), a shooter skin and a weapon skin are drawn, one of the two is
// kept, and one soft currency reward follows it.
RewardList ChestData::RandomChestRewards() const {
    RewardList contents;
    RewardList skins;
    if (const ChestSkinsRewardSettings* pool = chestSkinsRewardData.Get()) {
        if (Has(ChestRewardType::ShooterSkin))
            if (auto skin = pool->RandomShooterSkinReward()) skins.push_back(std::move(skin));
        if (Has(ChestRewardType::WeaponSKin))
            if (auto skin = pool->RandomWeaponSkinReward()) skins.push_back(std::move(skin));
        if (Has(ChestRewardType::PetSkin))
            if (auto skin = pool->RandomPetSkinReward()) skins.push_back(std::move(skin));
    }
    if (!skins.empty()) {
        // The choice is between the kinds that produced a skin, so a kind with many skins gets no
        // more entries than a kind with one.
        contents.push_back(skins[Random::Range(0, static_cast<int>(skins.size()))]);
    } else if (CanShowSkinField()) {
        // Reached when the mask asks for a skin but the pool is unset or no draw gave one. A chest
        // without skin flags gets no fallback.
        const LeagueRewardSettings* rewards = LeagueLinks::Get().leagueRewardSettings.Get();
        if (rewards && rewards->fallbackReward) contents.push_back(rewards->fallbackReward);
    }
    if (Has(ChestRewardType::SoftCurrency)) AddRandom(contents, softCurrencyRewards);
    if (Has(ChestRewardType::HardCurrency)) AddRandom(contents, hardCurrencyRewards);
    // The flag alone is not enough: a currency that is not available for show is left out, with
    // nothing in its place.
    if (Has(ChestRewardType::MansionHammers) &&
        CurrencyTypeExtensions::IsAvailableForShow(CurrencyType::MansionHammers))
        AddRandom(contents, mansionHammersCurrencyRewards);
    if (Has(ChestRewardType::BonesCurrency) && CurrencyTypeExtensions::IsAvailableForShow(CurrencyType::RollBones))
        AddRandom(contents, bonesCurrencyRewards);
    return contents;
}

void ChestSettings::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("chestsData", chestsData);
}

const ChestData* ChestSettings::GetChestData(ChestType chestType) const {
    // The pointer comes from the map's own lookup, so the caller does not own it and must check
    // for null.
    if (const ChestData* found = chestsData.Find(chestType)) return found;
    CustomDebug::LogFormat("Cannot find data for chest. Chest type: {0}", chestType);
    return nullptr;
}

}  // namespace Inkvale
