#pragma once

#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

/// The offers of the common shop: as a rule a skin for a video, skins for coins, and currency for a video.
class ShopResultRewardPackSettings final : public SingleRewardPackSettings {
public:
    /// Which skins pass while a slot is filled; `ExpectVideo` is all but those for a video.
    enum class AvailableFillType { None = 0, OnlyVideo = 1, ExpectVideo = 2 };

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;
    bool IsRewardDataAvailable(const RewardData* data) const override;
    RewardList GetCommonShowRewardPack() override;

private:
    RewardList SkinCandidates(const RewardList& pack) const;
    RewardList CurrencyCandidates(const RewardList& pack, bool areSkinsSoldOut) const;

    int premiumRewardCountInPack = 0;
    /// How far below and above the player's coins a preferred price may lie.
    float lessCurrencyDifference = 0.0f;
    float moreCurrencyDifference = 0.0f;
    bool shouldProposeCloseToPlayerCurrency = false;
    std::vector<std::shared_ptr<ShooterSkinReward>> firstShowShooterSkinRewards;
    std::vector<std::shared_ptr<WeaponSkinReward>> firstShowWeaponSkinRewards;
    /// Carries over from one pack to the next.
    AvailableFillType availableFillType = AvailableFillType::None;
};

}  // namespace Inkvale
