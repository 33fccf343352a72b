#pragma once

#include <string>

#include "core/analytics/IAnalyticTracker.h"
#include "engine/base/Ref.h"
#include "foundation/analytics/CommonEvents.h"

namespace Inkvale {

class ILevelEnvironment;
class ITimeServices;
class LevelContext;

enum class LevelResult;
enum class LevelState;

/// Sends the start and the finish of each level and sublevel to analytics. Going to the background in mid-level stores
/// the finish events of an abandoned level, which the next start sends unless the player has come back.
class AnalyticTracker final : public Object, public IAnalyticTracker {
public:
    static std::string LevelResultToAnalytics(LevelResult result);

    AnalyticTracker(ILevelEnvironment* levelEnvironment, ITimeServices* timeService);

    bool IsNeedToSendEventOnStart() const override;

private:
    static void SendSavedEvents();
    /// Null for a backdrop scene, too.
    const LevelContext* PlayedLevel() const;
    void SendLevelStartEvent(const LevelContext& level) const;
    void SendLevelFinishEvent(const LevelContext& level) const;
    LevelEventInfo Describe(const LevelContext& level) const;
    std::string GetLevelName(const LevelContext& level) const;
    EventParameters GetLevelFinishParams(const LevelContext& level, bool collectForSublevel) const;

    void Level_OnLevelStateChanged(LevelState state);
    void BehaviourLifecycle_OnPaused(bool isPaused);
    void BehaviourLifecycle_OnUpdate();

    Ref<ILevelEnvironment> levelEnvironment;
    Ref<ITimeServices> timeService;
    /// Noted at the start: by the finish, the statistics may or may not have counted the level.
    int levelNumber = 0;
};

}  // namespace Inkvale
