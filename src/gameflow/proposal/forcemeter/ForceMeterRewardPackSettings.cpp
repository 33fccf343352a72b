/*
 * Turns authored segments into the rewards of one visit, one for each segment. GetSequenceData
 * deals from the row of its show index, while GetCommonShowRewardPack deals from the common
 * segments and leaves out the skins that the rows hold. Both draw through GenerateSegmentReward,
 * which filters the candidates, picks one at random and falls back to the premium currency.
 * GetSequenceData then fills a null draw from the common segments.
 */
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"

#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/actor/PetSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void SequenceForcemeterRewardPackSettings::SegmentData::Fields(FieldVisitor& visit) {
    visit("currencyRewards", currencyRewards);
    visit("shooterSkinRewards", shooterSkinRewards);
    visit("weaponSkinRewards", weaponSkinRewards);
    visit("premiumCurrencyRewards", premiumCurrencyRewards);
}

RewardList SequenceForcemeterRewardPackSettings::SegmentData::All() const {
    return RewardDataUtility::Join(currencyRewards, shooterSkinRewards, weaponSkinRewards, premiumCurrencyRewards);
}

void SequenceForcemeterRewardPackSettings::SequenceSegmentsData::Fields(FieldVisitor& visit) {
    visit("rewards", rewards);
}

void SequenceForcemeterRewardPackSettings::Fields(FieldVisitor& visit) {
    visit("sequenceData", sequenceData);
}

std::vector<SequenceForcemeterRewardPackSettings::SegmentData>
SequenceForcemeterRewardPackSettings::GetSequenceSegmentsData(int i) const {
    // Copies the segments, but the shared pointers in them still lead to the asset's own reward
    // objects.
    if (CanProposeSequenceData(i)) return sequenceData[i].rewards;
    // A negative index ends here too, not just one past the last row.
    CustomDebug::LogFormat("Wrong logic detected. Trying get data with index {0} while total count is {1}", i,
                           sequenceData.size());
    return {};
}

std::vector<SequenceForcemeterRewardPackSettings::SegmentData>
SequenceForcemeterRewardPackSettings::GetSequenceSegmentsData() const {
    std::vector<SegmentData> all;
    for (const SequenceSegmentsData& row : sequenceData) all.insert(all.end(), row.rewards.begin(), row.rewards.end());
    return all;
}

void ForceMeterRewardPackSettings::Fields(FieldVisitor& visit) {
    SequenceForcemeterRewardPackSettings::Fields(visit);
    visit("segmentData", segmentData);
    visit("currencySpritesSettings", currencySpritesSettings);
}

void ForceMeterRewardPackSettings::OnLoaded() {
    for (std::size_t i = 0; i < segmentData.size(); ++i) {
        for (const auto& reward : segmentData[i].All()) {
            // Of three common segments, the rewards of the first become Default and those of the
            // other two Video. The rows are not touched, so a row's gap filled from a later common
            // segment brings the Video type with it.
            if (reward) reward->receiveType = i == 0 ? RewardDataReceiveType::Default : RewardDataReceiveType::Video;
        }
    }
}

RewardList ForceMeterRewardPackSettings::GetSequenceData(int showIndex) const {
    const std::vector<SegmentData> segments = GetSequenceSegmentsData(showIndex);
    // Starts with a null for each segment, so place i belongs to segment i even when its draw
    // fails.
    RewardList pack(segments.size());
    bool isMissing = false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        pack[i] = GenerateSegmentReward(segments[i]);
        isMissing = isMissing || !pack[i];
    }
    // An index without a row gives no segments, so no gap is found and an empty pack leaves here.
    if (!isMissing) return pack;

    CustomDebug::Log("Wrong logic detected. Data must be full. Trying to fill with common reward pack data");
    // Stops at the shorter list and draws only for the gaps; rewards already dealt stay as they
    // are.
    for (std::size_t i = 0; i < pack.size() && i < segmentData.size(); ++i) {
        if (!pack[i]) pack[i] = GenerateSegmentReward(segmentData[i]);
    }
    return pack;
}

RewardList ForceMeterRewardPackSettings::GetCommonShowRewardPack() {
    // Gathers the skins of all rows, also of those not shown yet, so that a common visit does not
    // give away what a later row has in store.
    RewardList ignoredShooterSkins;
    RewardList ignoredWeaponSkins;
    for (const SegmentData& segment : GetSequenceSegmentsData()) {
        ignoredShooterSkins = RewardDataUtility::Join(ignoredShooterSkins, segment.shooterSkinRewards);
        ignoredWeaponSkins = RewardDataUtility::Join(ignoredWeaponSkins, segment.weaponSkinRewards);
    }
    RewardList pack;
    for (const SegmentData& segment : segmentData)
        pack.push_back(GenerateSegmentReward(segment, &ignoredShooterSkins, &ignoredWeaponSkins));
    return pack;
}

std::shared_ptr<RewardData> ForceMeterRewardPackSettings::GenerateSegmentReward(
    const SegmentData& segment, const RewardList* ignoredShooterSkins, const RewardList* ignoredWeaponSkins) const {
    // Only currencies are tested with this check; what is left joins the skins and goes through
    // SelectAvailableRewardData with them.
    const RewardList currencies = RewardDataUtility::Where(
        segment.currencyRewards, [](const RewardData& reward) { return reward.IsAvailableForRewardPack(); });
    RewardList candidates = SelectAvailableRewardData(
        RewardDataUtility::Join(segment.shooterSkinRewards, segment.weaponSkinRewards, currencies));
    // Both lists are optional. GetSequenceData passes neither, since a row must be able to deal
    // its own skins.
    if (ignoredShooterSkins != nullptr)
        candidates = RewardDataUtility::RemoveIgnoredCharacterSkinRewards(std::move(candidates), *ignoredShooterSkins);
    if (ignoredWeaponSkins != nullptr)
        candidates = RewardDataUtility::RemoveIgnoredWeaponSkinRewards(std::move(candidates), *ignoredWeaponSkins);
    // Premium rewards stay out of this draw: with one currency left and three premium rewards, the
    // segment gives that currency.
    if (!candidates.empty()) return RewardDataUtility::GetRandomReward(std::move(candidates));
    // Skips the filters above, so this last resort does not depend on what the player can still
    // receive.
    return RewardDataUtility::GetRandomReward(RewardDataUtility::Join(segment.premiumCurrencyRewards));
}

Ref<Sprite> ForceMeterRewardPackSettings::FindCurrencyRewardSprite(CurrencyType type) const {
    for (const auto& entry : currencySpritesSettings) {
        // The first entry of a type wins, and a later duplicate is never reached.
        if (entry.type == type) return entry.sprite;
    }
    return nullptr;
}

Ref<Sprite> ForceMeterRewardPackSettings::GetShooterSkinSprite(ShooterSkinType type) {
    return IngameData::Settings().shooterSkinsSettings->GetUiOutlineSprite(type);
}

Ref<Sprite> ForceMeterRewardPackSettings::GetWeaponSkinSprite(WeaponSkinType type) {
    return IngameData::Settings().weaponSkinSettings->GetUiOutlineSprite(type);
}

}  // namespace Inkvale
