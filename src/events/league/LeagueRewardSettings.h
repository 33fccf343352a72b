#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/LeagueType.h"
#include "core/rewards/RewardDataInspectorSerialization.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/packs/RewardPackSettings.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

class CurrencyReward;
class PetSkinReward;
class ShooterSkinReward;
class SkeletonData;
class Sprite;
class WeaponSkinReward;

/// How a row of the league's tables pays; only packs pay anything.
INKVALE_ENUM(LeagueRewardType, None = 0, LegacyChest = 1, LegacyCurrency = 2, Pack = 3);

/// A row of a league table: groups of rewards, of which each pays one.
struct LeagueRewardData {
    struct LeagueRewards {
        void Fields(FieldVisitor& visit);
        RewardList Rewards() const;

        std::vector<RewardDataInspectorSerialization> rewards;
    };

    void Fields(FieldVisitor& visit);
    /// From each group the must-have reward it holds, else one it can still give; those not available are dropped.
    RewardList GenerateRewards(const RewardList& mustHaveRewards = {}) const;

    LeagueRewardType leagueRewardType = LeagueRewardType::Pack;
    std::vector<LeagueRewards> mixedRewards;
};

/// What some places of a league pay at the end of a period.
struct LeagueFinishRewardData : LeagueRewardData {
    void Fields(FieldVisitor& visit);

    LeagueType leagueType = LeagueType::None;
    int leaderBoardBeginPosition = 0;
    int leaderBoardEndPosition = 0;
};

/// A step of the ladder that the skulls of a period climb.
struct LeagueIntermediateRewardData : LeagueRewardData {
    void Fields(FieldVisitor& visit);

    /// From 1 within its stage.
    int rewardNumber = 1;
    int stageForClaim = 0;
    int leaguePointsForClaim = 0;
};

/// The skin of a chest type in the chest rig.
struct ChestSkinSettings {
    void Fields(FieldVisitor& visit);

    Ref<SkeletonData> asset;
    ChestType chestType = ChestType::None;
    std::string skinName;
};

struct ChestAnimationSettings {
    void Fields(FieldVisitor& visit);

    Ref<SkeletonData> asset;
    std::string appearAnimationName = "appear";
    std::string idleAnimationName = "idle";
    std::string jumpAnimationName = "jump";
    std::string openAnimationName = "open";
    std::string outAnimationName = "out";
    float durationOpen = 0.0f;
    float durationClaimReward = 0.0f;
};

/// The league's reward tables: by place at a period's end, and the ladder of the period.
class LeagueRewardSettings final : public RewardPackSettings {
public:
    struct CurrencyRewardSpriteData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::None;
        Ref<Sprite> sprite;
    };

    struct SequenceRewardsData {
        void Fields(FieldVisitor& visit);

        std::vector<RewardDataInspectorSerialization> rewardData;
    };

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    const LeagueFinishRewardData* FindLeagueFinishRewardData(int position, LeagueType league) const;
    int GetMinPosition(LeagueType league) const;
    int GetMaxPosition(LeagueType league) const;
    bool TryGetSequenceRewards(int showIndex, RewardList& rewardData) const;
    /// One available pet, outfit and weapon skin of the pool, each drawn at random.
    RewardList GetReccuringRewards() const;
    std::optional<std::string> FindChestSkin(ChestType chestType) const;
    Ref<Sprite> FindCurrencyRewardSprite(CurrencyType currencyType) const;
    /// Higher leagues first, places ascending, each row starting after the one before it.
    void SortCollection();

    const LeagueIntermediateRewardData* FindLeagueIntermediateRewardData(float leagueCurrency, int stage,
                                                                         int lastEarnedReward) const;
    bool WasIntermediateRewardDataExsists(int stage, int lastEarnedReward) const;
    int IntermediateRewardLastStageIndex() const;
    int CalculateIntermediateRewardPointsTopBound(int stage) const;
    std::optional<std::vector<ChestType>> FindIntermediateChestsTypes(int stage) const;

    std::vector<LeagueFinishRewardData> leagueRewards;
    std::vector<LeagueIntermediateRewardData> leagueIntermediateRewards;
    std::vector<std::shared_ptr<ShooterSkinReward>> shooterSkinRewards;
    std::vector<std::shared_ptr<WeaponSkinReward>> weponSkinRewards;
    std::vector<std::shared_ptr<PetSkinReward>> petSkinRewards;
    std::vector<ChestSkinSettings> chestSkinSettings;
    ChestAnimationSettings chestAnimationSettins;
    float durationClaimReward = 0.0f;
    std::vector<CurrencyRewardSpriteData> currencyRewardSprites;
    std::shared_ptr<CurrencyReward> fallbackReward;
    std::vector<SequenceRewardsData> sequenceRewardsData;
    std::vector<RewardDataInspectorSerialization> recurringRewardsForTopPlaces;
};

}  // namespace Inkvale
