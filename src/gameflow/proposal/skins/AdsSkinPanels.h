/*
 * Binds the shared panel logic to a concrete reward class. The template holds the typed lists and
 * hands them to the base as plain RewardLists, while each final class adds its reward kind,
 * cooldown and timer key.
 */
#pragma once

#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"

namespace Inkvale {

/// A panel whose rewards are all of one class.
template <class Reward>
class AdsSkinPanelOf : public AdsSkinPanelsSettings {
public:
    void Fields(FieldVisitor& visit) override {
        visit("reward", reward);
        visit("sequenceReward", sequenceReward);
    }

private:
    RewardList Rewards() const override { return RewardDataUtility::Join(reward); }
    RewardList SequenceRewards() const override { return RewardDataUtility::Join(sequenceReward); }

    std::vector<std::shared_ptr<Reward>> reward;
    std::vector<std::shared_ptr<Reward>> sequenceReward;
};

class AdsShooterSkinPanelSettings final : public AdsSkinPanelOf<ShooterSkinReward> {
public:
    float ButtonCooldown() const override;

private:
    std::string_view TimerPostfix() const override;
    // Has to match the type that ShooterSkinReward reports: IsRewardAvailable refuses a reward
    // whose Type differs, so a mismatch would leave the panel with nothing to grant.
    RewardType Kind() const override { return RewardType::ShooterSkin; }
};

class AdsWeaponSkinPanelSettings final : public AdsSkinPanelOf<WeaponSkinReward> {
public:
    float ButtonCooldown() const override;

private:
    std::string_view TimerPostfix() const override;
    RewardType Kind() const override { return RewardType::WeaponSkin; }
};

}  // namespace Inkvale
