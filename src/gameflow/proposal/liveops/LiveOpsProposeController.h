#pragma once

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/RealtimeTimer.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/liveops/IProposalController.h"
#include "gameflow/proposal/liveops/LiveOpsNotificationSources.h"
#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"

namespace Inkvale {

class ICommonStatisticsService;
class IPlayerStatisticService;

/// The base of a timed event: it runs for a while, pauses, and starts again as soon as its rules allow. Both phases
/// are stored timers on the local clock, so they go on while the game is closed.
class LiveOpsProposeController : public Object,
                                 public IInitializable,
                                 public IProposalController,
                                 public IForceProposal,
                                 public IShowsCount,
                                 public ILiveOpsFinishSoonNotification,
                                 public ILiveOpsNextStartNotification {
public:
    /// Runs once, when all services exist.
    void Initialize() override;
    /// Opens the event's screen.
    virtual void Propose() = 0;
    void AttemptStartProposal() override;

    bool IsMechanicAvailable() const override { return uaAbTestMechanic.Decide(settings.IsAvailable); }
    bool IsEnoughLevelsFinished() const override;
    bool IsEnoughDaysForNextLiveOpsPassed() const;
    bool IsEnoughLevelsForNextLiveOpsPassed() const;
    bool IsAllConditionsForNextLiveOpsComplied() const {
        return IsEnoughDaysForNextLiveOpsPassed() && IsEnoughLevelsForNextLiveOpsPassed();
    }
    bool IsActive() const override { return IsMechanicAvailable() && liveOpsDurationTimer.IsTimerActive(); }
    bool IsLiveOpsReloading() const { return liveOpsReloadTimer.IsTimerActive(); }
    virtual bool CanStartLiveOps() const { return !IsLiveOpsReloading() && MeetsStartRules() && !IsActive(); }
    bool ShouldShowAlert() const override { return IsMechanicAvailable() && IsActive(); }
    bool WasFirstLiveOpsStarted() const override { return ShowsCount() > 0; }

    bool CanForcePropose() const override {
        return IsActive() && !IsLiveOpsReloading() && MeetsStartRules() && !WasForceShow();
    }
    bool WasForceShow() const;
    void MarkForceProposed() override;
    void ResetForceShowed();

    TimeSpan TimeLeftLiveOps() const { return liveOpsDurationTimer.TimeLeft(); }
    float NextLiveOpsWaitSeconds() const;
    std::string TimeUi() const override { return IsActive() ? TimeLeftLiveOpsUi() : ReloadTimeLeftLiveOpsUi(); }
    std::string LiveOpsHoursTimeUi() const { return TimeUi(); }
    std::string TimeLeftLiveOpsUi() const;
    std::string ReloadTimeLeftLiveOpsUi() const;

    /// New at every start.
    std::string CurrentLiveOpsId() const;
    void SetCurrentLiveOpsId(std::string_view id);
    bool IsCurrentLiveOpsTaskCompleted() const;
    void SetCurrentLiveOpsTaskCompleted(bool isCompleted);
    /// The end of the present phase; the largest date before the first event.
    DateTime NextLiveOpsDateTime() const;
    int LastFinishedLevelsCount() const;

    bool AllowRegisterFinishSoonNotification() const override;
    DateTime FireDateTimeFinishSoonNotification() const override;
    bool AllowRegisterNextStartNotification() const override {
        return MeetsStartRules() && !IsActive() && HasNextDate();
    }
    DateTime FireDateTimeNextStartNotification() const final { return NextLiveOpsDateTime(); }

    virtual std::string LiveOpsAnalyticName() const = 0;
    virtual std::string LiveOpsAnalyticEventId() const = 0;
    virtual std::string LiveOpsAnalyticPosition() const = 0;
    const std::string& LiveOpsPrefsMainKey() const { return mainKey; }

protected:
    /// `className` names the event's switch, and `mainKey` starts all of its stored keys.
    LiveOpsProposeController(std::string_view className, std::string mainKey, LiveOpsProposeSettings settings,
                             ICommonStatisticsService* commonStatisticsService,
                             IPlayerStatisticService* playerStatisticService);

    /// The events that keep this key share one id.
    virtual std::string_view LiveOpsIdKey() const { return "default_string"; }
    virtual void StartLiveOps();
    /// The id of the period that `StartLiveOps` starts: a new one, unless the event has drawn it already.
    virtual std::string NewLiveOpsId();
    virtual void FinishLiveOps();
    virtual void FinishAction();
    bool IsLiveOpsDurationRunning() const { return liveOpsDurationTimer.IsTimerActive(); }
    /// For an event that holds its end open until something is claimed.
    void StopDurationTimer() { liveOpsDurationTimer.Stop(); }

    const LiveOpsProposeSettings settings;
    const Ref<ICommonStatisticsService> commonStatisticsService;
    const Ref<IPlayerStatisticService> playerStatisticService;

private:
    std::string_view ShowsCountKey() const override { return showsCountKey; }
    bool MeetsStartRules() const {
        return IsMechanicAvailable() && IsEnoughLevelsFinished() && IsAllConditionsForNextLiveOpsComplied();
    }
    bool HasNextDate() const { return WasFirstLiveOpsStarted() && NextLiveOpsDateTime() < DateTime::MaxValue(); }
    void ReportUnfinishedTask() const;
    void UiProposal_OnShouldForceStart(IProposalController* controller);

    std::string mainKey;
    std::string showsCountKey;
    CommonMechanicAvailability uaAbTestMechanic;
    RealtimeTimer liveOpsDurationTimer;
    RealtimeTimer liveOpsReloadTimer;
};

}  // namespace Inkvale
