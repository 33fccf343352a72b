#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/LeagueType.h"
#include "core/lifecycle/IInitializable.h"
#include "core/rewards/RewardDataSerialization.h"
#include "engine/base/Ref.h"
#include "events/league/LeagueRewardSettings.h"

namespace Inkvale {

class LeagueLeaderBoard;
class LiveOpsProposeController;

/// One league period.
struct LeagueRewardHoldData {
    void Fields(FieldVisitor& visit);
    bool operator==(const LeagueRewardHoldData&) const = default;

    LeagueType league = LeagueType::None;
    std::string liveOpsId;
};

/// What a place pays, as the screens show it.
struct UiLeagueRewardData {
    Inkvale::LeagueRewardType LeagueRewardType = Inkvale::LeagueRewardType::None;
    RewardList RewardData;
};

class ILeagueRewardController : public IInitializable {
public:
    struct PositionRewardData {
        void Fields(FieldVisitor& visit);

        int boardPosition = 0;
        Inkvale::LeagueRewardType leagueRewardType = Inkvale::LeagueRewardType::None;
        /// Rebuilt from the position's key after every load.
        RewardDataSerializationArray rewardDataSerialization = RewardDataSerializationArray();
    };

    struct Data {
        void Fields(FieldVisitor& visit);

        LeagueRewardHoldData leagueRewardHoldData;
        std::vector<PositionRewardData> positionsRewardData;
    };

    virtual RewardList GetFinishedEventRewards(const std::string& liveOpsId, LeagueType leagueType,
                                               int boardPosition) = 0;
    virtual std::optional<UiLeagueRewardData> GetLeagueRewardPreviewData(const std::string& liveOpsId,
                                                                         LeagueType leagueType, int boardPosition) = 0;
    virtual std::optional<std::vector<PositionRewardData>> GetLeagueRewardPreviewData(const std::string& liveOpsId,
                                                                                      LeagueType leagueType) = 0;
    virtual void ClearSavedRewards(const std::string& liveOpsId, LeagueType leagueType) = 0;
    virtual bool IsRewardChanged(LeagueType leagueType, int oldPosition, int newPosition) const = 0;
};

/// Draws what every place of a period pays when it starts, keeps it, and hands it out at the end, so that the board's
/// preview is what is paid.
class LeagueRewardController final : public Object, public ILeagueRewardController {
public:
    LeagueRewardController(LiveOpsProposeController* liveOpsProposeController, LeagueLeaderBoard* leaderBoard);

    void Initialize() override;
    void LiveOpsProposeController_OnLiveOpsStarted();

    RewardList GetFinishedEventRewards(const std::string& liveOpsId, LeagueType leagueType, int boardPosition) override;
    std::optional<UiLeagueRewardData> GetLeagueRewardPreviewData(const std::string& liveOpsId, LeagueType leagueType,
                                                                 int boardPosition) override;
    std::optional<std::vector<PositionRewardData>> GetLeagueRewardPreviewData(const std::string& liveOpsId,
                                                                              LeagueType leagueType) override;
    void ClearSavedRewards(const std::string& liveOpsId, LeagueType leagueType) override;
    bool IsRewardChanged(LeagueType leagueType, int oldPosition, int newPosition) const override;

    void AddLeagueData(const std::string& liveOpsId, LeagueType leagueType, int showCount);
    const PositionRewardData* FindPositionRewardData(const std::string& liveOpsId, LeagueType leagueType,
                                                     int boardPosition);
    static std::string GetPositionsRewardSaveKey(const std::string& liveOpsId, int boardPosition);
    std::vector<Data> SavedLeagueRewardHoldData() const;
    void SetSavedLeagueRewardHoldData(const std::vector<Data>& value);
    void RefreshLoadedLeagueRewardHoldData();
    LeagueRewardSettings* Settings() const;

private:
    const Data* FindLoaded(const std::string& liveOpsId, LeagueType leagueType) const;
    /// Made now, with a line in the log, when the period has none yet.
    const Data* FindOrCreate(const std::string& liveOpsId, LeagueType leagueType);

    Ref<LiveOpsProposeController> liveOpsProposeController;
    LeagueLeaderBoard* leaderBoard;
    std::vector<Data> loadedLeagueRewardHoldData;
};

class ILeagueIntermediateRewardController;
struct UnseenLeagueEnd;
struct UnseenLeagueRewards;

class ILeagueRewardClaimController {
public:
    virtual ~ILeagueRewardClaimController() = default;
    virtual bool IsActive() const = 0;
    /// A finish or an intermediate reward to claim, or a paid end still to be shown.
    virtual bool CanClaimReward() const = 0;
    virtual bool CanClaimFinishReward() const = 0;
    virtual bool CanClaimIntermediateReward() const = 0;
    virtual void RecalculateFinishReward() = 0;
    virtual bool TryClaimFinishReward(
        RewardList& rewards,
        std::optional<std::vector<ILeagueRewardController::PositionRewardData>>& uiLeagueRewardData) = 0;
    virtual bool TryClaimIntermediateReward(RewardList& rewards) = 0;
    /// Claims every chest that the stored points reach, as they are counted: grants each under its name and keeps it
    /// for the screen that shows it, in its turn. Commits nothing: the intake that reached them commits it all. True
    /// when it granted any.
    virtual bool ClaimReachedChests() = 0;
    /// The first chest granted that the player has not yet been shown; none when there is none.
    virtual std::optional<UnseenLeagueRewards> UnseenChest() const = 0;
    /// The first chest has been shown. Commits nothing.
    virtual void ForgetUnseenChest() = 0;
    /// Something was granted that its screen is still to show.
    virtual bool HasUnseenRewards() const = 0;
    /// Claims an ended period as its end is decided: grants what the player's place pays, under
    /// `league:PERIOD:finish`, and keeps the end, with its places, for the screens that show it. Commits nothing: the
    /// end's decision commits it with the move to the next league. True when there was a period to claim.
    virtual bool ClaimFinishedPeriod() = 0;
    /// The end of a period paid that the player has not yet been shown; none when there is none. While it waits, no
    /// period starts and no skulls count, so that the board still stands as the period ended.
    virtual std::optional<UnseenLeagueEnd> UnseenEnd() const = 0;
    /// The end's board has been shown, and what it paid is still to show. Commits nothing.
    virtual void ForgetUnseenEndScreen() = 0;
    /// The end has been shown. Commits nothing.
    virtual void ForgetUnseenEnd() = 0;
    /// Grants and keeps as an unseen end the rewards of a claim that an older version made and had not yet granted.
    /// Commits nothing. True when there were any.
    virtual bool SettleUndeliveredFinishRewards() = 0;
    /// The name of the intermediate reward that is due, `league:SHOW:intermediate:STAGE:EARNED` by the stored count
    /// of periods, the stage and the rewards earned in it. Empty while the journal is closed.
    virtual std::string IntermediateRewardClaim() const = 0;
};

class LeagueProposeController;

/// The periods whose finish rewards are still to be paid, and the claims the menu makes.
class LeagueClaimRewardController final : public Object, public ILeagueRewardClaimController {
public:
    LeagueClaimRewardController(LeagueProposeController* liveOpsProposeController,
                                ILeagueRewardController* leagueRewardController,
                                ILeagueIntermediateRewardController* leagueIntermediateRewardController);

    bool IsActive() const override;
    bool CanClaimReward() const override;
    bool CanClaimFinishReward() const override;
    bool CanClaimIntermediateReward() const override;
    void RecalculateFinishReward() override;
    bool TryClaimFinishReward(
        RewardList& rewards,
        std::optional<std::vector<ILeagueRewardController::PositionRewardData>>& uiLeagueRewardData) override;
    bool TryClaimIntermediateReward(RewardList& rewards) override;
    bool ClaimReachedChests() override;
    std::optional<UnseenLeagueRewards> UnseenChest() const override;
    void ForgetUnseenChest() override;
    bool HasUnseenRewards() const override;
    bool ClaimFinishedPeriod() override;
    std::optional<UnseenLeagueEnd> UnseenEnd() const override;
    void ForgetUnseenEndScreen() override;
    void ForgetUnseenEnd() override;
    bool SettleUndeliveredFinishRewards() override;
    std::string IntermediateRewardClaim() const override;

    std::vector<LeagueRewardHoldData> SavedRewardData() const;
    void SetSavedRewardData(const std::vector<LeagueRewardHoldData>& value);
    LeagueRewardHoldData CurrentRewardDataToHold() const;
    void LiveOpsProposeController_OnLiveOpsStarted();

private:
    /// The claim of `TryClaimFinishReward`, which also names the period claimed.
    std::optional<LeagueRewardHoldData> ClaimHeldPeriod(
        RewardList& rewards,
        std::optional<std::vector<ILeagueRewardController::PositionRewardData>>& uiLeagueRewardData);

    Ref<LeagueProposeController> controller;
    ILeagueRewardController* rewardController;
    ILeagueIntermediateRewardController* intermediateController;
};

}  // namespace Inkvale
