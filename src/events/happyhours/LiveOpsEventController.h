#pragma once

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/abtest/IHappyHoursAbSettings.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class HappyHoursVisualSettings;
class LiveOpsProposeController;
enum class LevelState;

/// Happy hours: the last stretch of a timed event, in which its currency is multiplied. They come once in each event.
class LiveOpsEventController : public Object, public IInitializable {
public:
    /// Runs after the parent's.
    void Initialize() override;
    void AttemptStart();
    void Start();
    /// Raises `OnFinished` even when they were not running.
    void Finish();

    bool IsMechanicAvailable() const;
    bool IsActive() const { return IsMechanicAvailable() && durationTimer.IsTimerActive(); }
    bool CanStartLiveOps() const;
    bool CanForcePropose() const { return IsActive() && !WasForceShow(); }
    bool WasForceShow() const;
    void MarkForceProposed();
    /// Whether the loaded level pays more: they were on, and the player had been told, when it began.
    bool WasActiveBeforeLevelStart() const { return wasActiveBeforeLevelStart; }

    virtual float PointsMultiplier() const = 0;
    virtual float GetPlayerMultipliedValue(float currentValue) const { return PointsMultiplier() * currentValue; }
    std::string UiTimerSkeletonGraphicSkin() const;
    const Ref<HappyHoursVisualSettings>& VisualSettings() const { return visualSettings; }

    Event<> OnStarted;
    Event<> OnFinished;

protected:
    /// `className` names the switch, and `prefsMainKey` starts all of the stored keys.
    LiveOpsEventController(std::string_view className, std::string prefsMainKey, LiveOpsProposeController* parent,
                           HappyHoursVisualSettings* visualSettings, const IHappyHoursAbSettings& abSettings);

private:
    void Level_OnLevelStateChanged(LevelState state);

    std::string prefsMainKey;
    Ref<LiveOpsProposeController> liveOpsProposeController;
    Ref<HappyHoursVisualSettings> visualSettings;
    IHappyHoursAbSettings abSettings;
    CommonMechanicAvailability uaAbTestMechanic;
    LoopedInvokeTimer startCheck;
    RealtimeTimer durationTimer;
    bool wasActiveBeforeLevelStart = false;
};

}  // namespace Inkvale
