#pragma once

#include <memory>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/rewards/RewardDataInspectorSerialization.h"
#include "core/rewards/SeasonEventRewardType.h"
#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

class MonopolyCurrencyAnnouncer;
struct AbTestData;

/// The rewards of the season event: sets of rows, one set for each event in turn, the points between its levels,
/// what stands in for a skin the player owns already, and the hint of a locked cell.
class SeasonEventSettings final : public SingleRewardPackSettings {
public:
    /// The rewards of one event.
    struct Data {
        void Fields(FieldVisitor& visit);
        /// Empty, with a log, for a row that no set has.
        RewardList GetRewardData(SeasonEventRewardType row) const;

        std::vector<RewardDataInspectorSerialization> simpleRewards;
        std::vector<RewardDataInspectorSerialization> passRewards;
        RewardDataInspectorSerialization mainReward;
        RewardDataInspectorSerialization finishReward;
        /// Used only at its own place in the sequence, never drawn.
        bool isOnlyForSequenceShow = false;
    };

    /// One variant of the rewards.
    struct AbTestRewardData {
        void Fields(FieldVisitor& visit);

        std::vector<Data> rewardData;
        RewardDataInspectorSerialization oldUserPetsReplaceReward;
    };

    /// One variant of the points: entry i is what lies between level i - 1 and level i.
    struct AbTestPointsPerStepData {
        void Fields(FieldVisitor& visit);

        std::vector<int> pointsOffsetsPerStepVariant;
    };

    void Fields(FieldVisitor& visit) override;
    RewardList GetCommonShowRewardPack() override { return {}; }

    /// Read once: the pause ends at a moment of the day counted from now.
    static LiveOpsProposeSettings LiveOpsProposeSettings(const AbTestData& abTestData);

    const Data& GetRewardsData(int eventIndex, int dataIndex) const;
    const AbTestRewardData& GetCurrentAbTestRewardData(int index) const;
    const AbTestPointsPerStepData& GetCurrentAbTestPointsPerStepData(int index) const;
    /// The points at which each level is reached.
    std::vector<int> GetPointsPerStepVariant(int dataIndex) const;
    std::shared_ptr<RewardData> GetOldUserPetReplaceRewardData(int dataIndex) const;

    int liveOpsStartRewardsCountOpen = 1;
    std::vector<AbTestRewardData> abTestRewardData;
    std::vector<AbTestPointsPerStepData> abTestPointsPerStepData;
    std::shared_ptr<CurrencyReward> petsReplaceReward;
    std::shared_ptr<CurrencyReward> skinsReplaceReward;
    FactorAnimation tutorialFadeAnimation;
    Ref<MonopolyCurrencyAnnouncer> canNotClaimAnnouncerTemplate;
    std::string canNotClaimAnnouncerKey;

private:
    static bool OffersAvailableItem(const Data& data);
};

}  // namespace Inkvale
