#pragma once

#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"

namespace Inkvale {

class CurrencyReward;
class ShooterSkinReward;
class WeaponSkinReward;

/// Holds the sequence as one authored row for each show.
class SequenceSingleRewardPackSettings : public SequenceRewardPackSettings {
public:
    struct SequenceData {
        void Fields(FieldVisitor& visit);
        RewardList RewardData() const;
        /// With both currency lists.
        RewardList AllRewardData() const;

        std::vector<std::shared_ptr<CurrencyReward>> currencyReward;
        /// Takes the next list instead while there is no mansion.
        bool useNoMansionCurrencyReward = false;
        std::vector<std::shared_ptr<CurrencyReward>> noMansionCurrencyReward;
        std::vector<std::shared_ptr<ShooterSkinReward>> shooterSkinReward;
        std::vector<std::shared_ptr<WeaponSkinReward>> weaponSkinReward;
    };

    void Fields(FieldVisitor& visit) override;
    bool CanProposeSequenceData(int i) const override { return i >= 0 && i < std::ssize(sequenceData); }
    RewardList GetSequenceData(int i) const override;
    /// Of all rows.
    RewardList GetSequenceData() const;

protected:
    std::vector<SequenceData> sequenceData;
};

}  // namespace Inkvale
