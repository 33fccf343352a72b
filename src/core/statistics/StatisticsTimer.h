#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TimeSpan.h"

namespace Inkvale {

class IBackgroundService;

/// Adds up the time spent in the foreground, and notices when a day has passed since the player was last active.
class StatisticsTimer final : public Object, public IDeinitializable {
public:
    static constexpr float MINUTES_IN_GAME_ACCURACY = 0.001f;
    /// Carries whole periods of 24 hours, not calendar days.
    static inline Event<int> OnDaysPassed;

    explicit StatisticsTimer(IBackgroundService* backgroundService);

    void Initialize();
    void Deinitialize() override;

    float TotalMinutesInGame() const;
    void SaveMinutesInGame();
    void CheckActiveDays();

private:
    void BehaviourLifecycle_OnUpdate();
    void BackgroundService_OnApplicationSuspend(bool isEnteredBackground, TimeSpan interval);

    Ref<IBackgroundService> backgroundService;
    bool shouldSkipNextFrame = false;
    bool isApplicationInFocus = false;
    float currentGameSecondInFocus = 0.0f;
};

}  // namespace Inkvale
