#pragma once

#include "core/statistics/ICommonStatisticsService.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;
class LevelContext;
struct LevelGain;
enum class LevelResult;
enum class LevelState;

/// Counts the session when it is built, and then levels as they start and as their wins are decided. A win is
/// counted in the store at its decision, but until that level has finished, the counts read as the level found
/// them: its own screens and the ads between them go on showing and deciding by the count they have always seen.
class CommonStatisticsService final : public Object, public ICommonStatisticsService {
public:
    explicit CommonStatisticsService(ILevelEnvironment* levelEnvironment);

    int SessionCount() const override;
    int MatchesCount() const override { return SessionCount(); }
    bool IsFirstLaunch() const override { return SessionCount() == 1; }
    DateTime FirstLaunchDateTime() const override;
    int LevelsCount() const override;
    int TodayMatchesCount() const override;
    DateTime TodayMatchesCountDate() const override;
    int UniqueLevelsFinishedCount() const override;
    int LevelsFinishedCount() const override;
    int GetLevelsFinishedCount(GameMode mode) const override;
    void SetLevelsFinishedCount(GameMode mode, int value) override;
    void CountFinishedLevel(GameMode mode) override;

    /// Whether the level, finished with that result, counts as a level finished.
    static bool CountsAsFinished(const LevelContext& context, LevelResult result);

    void IncrementMatchesCount();
    void IncrementLevelsCount();
    void IncrementUniqueLevelsCompletedCount();

private:
    void Level_OnLevelStateChanged(LevelState state);
    void Level_OnDecided(const LevelGain& gain);
    void Level_OnStored();
    /// 1 for the mode whose count the loaded level has taken on ahead of its finish, else 0.
    int Ahead(GameMode mode) const;

    Ref<ILevelEnvironment> levelEnvironment;
    GameMode counted = GameMode::None;
    GameMode countedAhead = GameMode::None;
};

}  // namespace Inkvale
