#pragma once

#include <optional>
#include <string>

#include "core/analytics/IAnalyticTracker.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class ILevelEnvironment;
class ITimeServices;
class LevelContext;

enum class LevelResult;
enum class LevelState;

/// Describes each level's start and finish for analytics. Going to the background in mid-level stores the finish events
/// of an abandoned level, for the next start to send unless the player comes back.
class AnalyticTracker final : public Object, public IAnalyticTracker {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    static constexpr std::string_view StageFinishKey = "stage_finish_params";
    static constexpr std::string_view LevelFinishKey = "level_finish_params";

    static std::string LevelResultToAnalytics(LevelResult result);
    static void SaveParams(std::string_view key, const Parameters& parameters);
    /// Nothing when the stored text is empty or repeats a name.
    static std::optional<Parameters> LoadSavedParams(std::string_view key);

    AnalyticTracker(ILevelEnvironment* levelEnvironment, ITimeServices* timeService);

    bool IsNeedToSendEventOnStart() const override;
    /// Both need a loaded level.
    std::string GetLevelName() const;
    Parameters GetLevelFinishParams(bool collectForSublevel) const;

private:
    /// Null for a backdrop scene, too.
    const LevelContext* PlayedLevel() const;
    void Level_OnLevelStateChanged(LevelState state);
    void BehaviourLifecycle_OnPaused(bool isPaused);
    void BehaviourLifecycle_OnUpdate();

    Ref<ILevelEnvironment> levelEnvironment;
    Ref<ITimeServices> timeService;
    /// Noted at the start: by the finish, the statistics may or may not have counted the level.
    int levelNumber = 0;
};

}  // namespace Inkvale
