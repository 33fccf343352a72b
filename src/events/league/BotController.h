#pragma once

#include <memory>
#include <vector>

#include "core/persistence/BaseDataSaveHolder.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "events/league/LeaderBoardItem.h"

namespace Inkvale {

class BotSettings;
class LeagueLeaderBoard;
class LeagueProposeController;
class LoopedInvokeTimer;

struct BotControllerRecord : BaseDataSaveHolderData {
    void Fields(FieldVisitor& visit);

    float receivedScorePerTime = 0.0f;
    float receivedScoreFullTime = 0.0f;
    DateTime lastReceivedScoreDay;
    bool useOldMechanic = false;
};

/// The league's rivals: made for each league period, stored, and moved on by the wall clock, by the player's gains
/// and by a timer. They are paced by how fast the player collects.
class BotController final : public BaseDataSaveHolder<BotControllerRecord> {
public:
    using Bot = std::shared_ptr<BotLiveOpsLeagueData>;

    BotController(LeagueProposeController* controller, BotSettings* settings, LeagueLeaderBoard* leaderBoard);
    ~BotController() override;

    void Initialize();
    /// Stops the timer.
    void Deinitialize();

    /// Loaded from the store the first time.
    const std::vector<Bot>& Bots();
    void SetBots(std::vector<Bot> bots);
    void SaveBotsData();
    /// Reads the stored rivals afresh, with new blocking leads, none of them active.
    void LoadBots();

    void AddSkulls(float multiplier);
    void RecalculatePlayerFactor(int playerEarnedSkulls);
    void GeneratedBots(LeagueType league, float playerSkullCount);
    /// After a period's rewards: the pacing starts over.
    void Reset();
    /// One timer step: the next active rival moves on.
    void TimerStep();

    float ReceivedScorePerTime() const { return data.receivedScorePerTime; }
    void SetReceivedScorePerTime(float value);
    float ReceivedScoreFullTime() const { return data.receivedScoreFullTime; }
    void SetReceivedScoreFullTime(float value);
    DateTime LastReceivedScoreDay() const { return data.lastReceivedScoreDay; }
    void SetLastReceivedScoreDay(DateTime value);
    bool UseOldMechanic() const { return data.useOldMechanic; }
    void SetUseOldMechanic(bool value);

    BotSettings* Settings() const { return settings; }

private:
    std::vector<Bot> ReadStoredBots() const;
    void SetupRuntimeFields(BotLiveOpsLeagueData& bot) const;
    float PlayerSkulls() const;
    /// The league's happy-hours factor for the rivals while they paid at the last level's start, else 1.
    float HappyHoursMultiplier() const;
    /// Whether a league period runs now; the rivals stand still between periods, so that the standing that ends a
    /// period is the one that is paid.
    bool IsPeriodRunning() const;
    void StartCatchUp();
    std::vector<Bot> ActiveBots() const;

    Ref<LeagueProposeController> controller;
    Ref<BotSettings> settings;
    LeagueLeaderBoard* leaderBoard;
    std::vector<Bot> bots;
    int playerSkullsInSession = 0;
    std::shared_ptr<LoopedInvokeTimer> timer;
    int currentBotUpdate = 0;
};

}  // namespace Inkvale
