#pragma once

#include <memory>
#include <vector>

#include "core/enums/GameMode.h"
#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

struct AbTestData;
class ShooterSkinReward;

/// What the spin-off event pays: an outfit of the mode at the end of its map, or premium currency once the mode's
/// outfits are owned; and what the levels of the aiming modes pay.
class BoltreachSettings final : public SingleRewardPackSettings {
public:
    struct BoltreachModeRewards {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        std::vector<std::shared_ptr<ShooterSkinReward>> rewards;
    };

    void Fields(FieldVisitor& visit) override;

    static LiveOpsProposeSettings LiveOpsProposeSettings(const AbTestData& abTestData);

    /// A weighted one of the mode's outfits that the player lacks, or else a random available premium reward; null
    /// when there is neither.
    std::shared_ptr<RewardData> GetCommonShowReward(GameMode mode) const;
    /// Whether no mode has an outfit left to give; true for an empty table.
    bool IsAllRewardsClaimed() const;
    /// The event pays one reward, never a pack.
    RewardList GetCommonShowRewardPack() override { return {}; }

    std::vector<BoltreachModeRewards> rewards;
    /// Coins for each enemy, outside boss levels.
    float currencyForKilledEnemy = 0.0f;

private:
    RewardList AvailableSkins(const BoltreachModeRewards& entry) const;
};

}  // namespace Inkvale
