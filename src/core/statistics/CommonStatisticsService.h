#pragma once

#include "core/statistics/ICommonStatisticsService.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;
class LevelContext;
enum class LevelResult;
enum class LevelState;

/// Counts the session when it is built, and then levels as they start and finish.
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

    Ref<ILevelEnvironment> levelEnvironment;
};

}  // namespace Inkvale
