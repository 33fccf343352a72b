#pragma once

#include <memory>
#include <vector>

#include "core/rewards/CommonRewardSettings.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"

namespace Inkvale {

class CurrencyReward;
class ShooterSkinReward;
class WeaponSkinReward;

/// The rewards of a visit to the force meter, one for each segment of its scale: an authored row of segments for each
/// of the first visits.
class SequenceForcemeterRewardPackSettings : public SequenceRewardPackSettings {
public:
    /// One segment of the machine: a reward is drawn from its candidates, and from its gems when none is left.
    struct SegmentData {
        void Fields(FieldVisitor& visit);
        /// Every record it holds.
        RewardList All() const;

        std::vector<std::shared_ptr<CurrencyReward>> currencyRewards;
        std::vector<std::shared_ptr<ShooterSkinReward>> shooterSkinRewards;
        std::vector<std::shared_ptr<WeaponSkinReward>> weaponSkinRewards;
        std::vector<std::shared_ptr<CurrencyReward>> premiumCurrencyRewards;
    };

    struct SequenceSegmentsData {
        void Fields(FieldVisitor& visit);

        std::vector<SegmentData> rewards;
    };

    void Fields(FieldVisitor& visit) override;
    bool CanProposeSequenceData(int i) const override { return i >= 0 && i < std::ssize(sequenceData); }
    /// Empty, with a log line, past the end.
    std::vector<SegmentData> GetSequenceSegmentsData(int i) const;
    /// Of every row, in order.
    std::vector<SegmentData> GetSequenceSegmentsData() const;
    RewardList SelectSequenceRewardData(const RewardList& allCurrentSequenceReward) override {
        return allCurrentSequenceReward;
    }

protected:
    std::vector<SequenceSegmentsData> sequenceData;
};

class ForceMeterRewardPackSettings final : public SequenceForcemeterRewardPackSettings {
public:
    void Fields(FieldVisitor& visit) override;
    /// The first common segment is free, the later ones cost a video.
    void OnLoaded() override;

    /// A row's segments, those left empty filled from the common segment at the same place.
    RewardList GetSequenceData(int showIndex) const override;
    /// One reward for each common segment, never a skin that a row hands out.
    RewardList GetCommonShowRewardPack() override;
    /// A random available candidate of the segment, or else one of its gems.
    std::shared_ptr<RewardData> GenerateSegmentReward(const SegmentData& segment,
                                                      const RewardList* ignoredShooterSkins = nullptr,
                                                      const RewardList* ignoredWeaponSkins = nullptr) const;

    Ref<Sprite> FindCurrencyRewardSprite(CurrencyType type) const;
    static Ref<Sprite> GetShooterSkinSprite(ShooterSkinType type);
    static Ref<Sprite> GetWeaponSkinSprite(WeaponSkinType type);

    std::vector<SegmentData> segmentData;
    std::vector<CommonRewardSettings::CurrencySpritesSettings> currencySpritesSettings;
};

}  // namespace Inkvale
