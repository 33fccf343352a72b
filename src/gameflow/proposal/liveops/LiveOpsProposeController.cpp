/*
 * Runs the cycle of a timed event: a duration timer while it is on, then a reload timer for the
 * pause. The end of the first leads through `FinishLiveOps` and `FinishAction` to the second,
 * whose end calls `AttemptStartProposal`, which starts the next period if `CanStartLiveOps`
 * agrees. The timers and the stored values share the prefix `mainKey`, so the cycle survives a
 * restart of the game. At most one timer should run at a time.
 */
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

#include "core/analytics/AnalyticHelper.h"
#include "core/keys/PrefsKeys.h"
#include "core/persistence/StoredValues.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "engine/base/Guid.h"
#include "engine/text/Localization.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

// The other keys are built from `mainKey`, not from `key`, which has been moved from by then. This
// relies on `mainKey` being declared before them in the class, as members are initialized in that
// order.
LiveOpsProposeController::LiveOpsProposeController(std::string_view className, std::string key,
                                                   LiveOpsProposeSettings settings,
                                                   ICommonStatisticsService* commonStatisticsService,
                                                   IPlayerStatisticService* playerStatisticService)
    : settings(settings),
      commonStatisticsService(commonStatisticsService),
      playerStatisticService(playerStatisticService),
      mainKey(std::move(key)),
      showsCountKey(mainKey + PrefsKeys::Proposal::LiveOps::PostfixShowCounter),
      uaAbTestMechanic(PrefsKeys::AbTest::UaAbTestMechanicKeyPrefix + std::string(className)),
      liveOpsDurationTimer(mainKey + PrefsKeys::Proposal::LiveOps::PostfixDurationTimerKey, false),
      liveOpsReloadTimer(mainKey + PrefsKeys::Proposal::LiveOps::PostfixReloadTimerKey, false) {
    // Callbacks are set before the timers are resumed below, so a resumed timer already knows what
    // to call. Both methods are virtual, so a subclass's override is the one that runs.
    liveOpsDurationTimer.SetTimeOverCallback(Callback<>::Weak(this, &LiveOpsProposeController::FinishLiveOps));
    liveOpsReloadTimer.SetTimeOverCallback(Callback<>::Weak(this, &LiveOpsProposeController::AttemptStartProposal));
    if (liveOpsDurationTimer.IsTimerActive()) liveOpsDurationTimer.Initialize();
    if (IsLiveOpsReloading()) liveOpsReloadTimer.Initialize();
    if (liveOpsDurationTimer.IsTimerActive() && IsLiveOpsReloading()) {
        CustomDebug::LogFormat(
            "Live ops {0} reload and duration timers are active simultaneously. Wrong logic detected", className);
    }
}

void LiveOpsProposeController::Initialize() {
    // With neither phase running, there is no timer whose end would start the event, so it is
    // tried here.
    if (!liveOpsDurationTimer.IsTimerActive() && !IsLiveOpsReloading()) AttemptStartProposal();
    // Reached only where a subclass has rules of its own for being active or for starting.
    if (CanStartLiveOps()) {
        const TimeSpan untilNext = NextLiveOpsDateTime() - DateTime::Now();
        if (untilNext < TimeSpan::Zero()) {
            // Must precede the restart, which clears the completed flag and may draw a new id; the
            // report would otherwise describe the new period.
            ReportUnfinishedTask();
            liveOpsDurationTimer.Stop();
            AttemptStartProposal();
        } else {
            liveOpsDurationTimer.Stop();
            // A next date that the clock has been put back years before waits no longer than a whole reload.
            liveOpsReloadTimer.Start(WasFirstLiveOpsStarted() ? std::min(static_cast<float>(untilNext.TotalSeconds()),
                                                                         NextLiveOpsWaitSeconds())
                                                              : NextLiveOpsWaitSeconds());
        }
    }
    UiProposal::OnShouldForceStart.Add(this, &LiveOpsProposeController::UiProposal_OnShouldForceStart);
}

void LiveOpsProposeController::AttemptStartProposal() {
    if (CanStartLiveOps()) StartLiveOps();
}

// A start resets what belongs to one period: its id, its end date, the force-show mark and the
// completed flag. `OnStarted` is raised once the timer runs and the count is raised, so listeners
// already find the event active.
void LiveOpsProposeController::StartLiveOps() {
    if (!IsMechanicAvailable())
        return CustomDebug::Log("Live ops should be started. No comply with the live ops's conditions");
    SetCurrentLiveOpsId(NewLiveOpsId());
    // Stopped before the duration timer starts, since the two phases must not overlap.
    liveOpsReloadTimer.Stop();
    liveOpsDurationTimer.Start(settings.DurationTime);
    // Kept as a fallback for `NextLiveOpsDateTime` when neither timer is running.
    CustomPreferenceStore::SetDateTime(mainKey + PrefsKeys::Proposal::LiveOps::PostfixyNextLiveOpsDateTime,
                                       liveOpsDurationTimer.FinishTime());
    SetShowsCount(ShowsCount() + 1);
    ResetForceShowed();
    OnStarted.Raise();
    SetCurrentLiveOpsTaskCompleted(false);
    AnalyticHelper::SendLiveOpsStartEvent(LiveOpsAnalyticName(), LiveOpsAnalyticEventId());
}

std::string LiveOpsProposeController::NewLiveOpsId() {
    return Guid::NewGuid().ToString();
}

void LiveOpsProposeController::FinishLiveOps() {
    liveOpsDurationTimer.Stop();
    FinishAction();
}

// Begins the pause and stores what the next start is measured against. `OnFinished` comes last, so
// listeners see the new reload timer and dates.
void LiveOpsProposeController::FinishAction() {
    liveOpsReloadTimer.Start(NextLiveOpsWaitSeconds());
    CustomPreferenceStore::SetDateTime(mainKey + PrefsKeys::Proposal::LiveOps::PostfixyNextLiveOpsDateTime,
                                       liveOpsReloadTimer.FinishTime());
    // The total so far is stored, not a difference. If it is 40 and `cooldownLevels` is 5, the
    // next start needs a total of 45.
    CustomPreferenceStore::SetInt(mainKey + PrefsKeys::Proposal::LiveOps::PostfixLevelsDelta,
                                  commonStatisticsService->LevelsFinishedCount());
    ReportUnfinishedTask();
    OnFinished.Raise();
}

bool LiveOpsProposeController::IsEnoughLevelsFinished() const {
    return commonStatisticsService->LevelsFinishedCount() >= settings.MinLevelForLiveOps;
}

// Counts calendar days, not spans of 24 hours: after a first launch at 23:50, a `triggerDay` of 1
// is met ten minutes later, at midnight.
bool LiveOpsProposeController::IsEnoughDaysForNextLiveOpsPassed() const {
    return (DateTime::Today() - commonStatisticsService->FirstLaunchDateTime().Date()).Days() >=
           settings.AvailabilitySettings.triggerDay;
}

bool LiveOpsProposeController::IsEnoughLevelsForNextLiveOpsPassed() const {
    return commonStatisticsService->LevelsFinishedCount() - LastFinishedLevelsCount() >=
           settings.AvailabilitySettings.cooldownLevels;
}

bool LiveOpsProposeController::WasForceShow() const {
    return CustomPreferenceStore::GetBool(mainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow);
}

// Stays set until the next start calls `ResetForceShowed`, so the event is forced on the player
// once per period.
void LiveOpsProposeController::MarkForceProposed() {
    CustomPreferenceStore::SetBool(mainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow, true);
}

void LiveOpsProposeController::ResetForceShowed() {
    CustomPreferenceStore::SetBool(mainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow, false);
}

// With a `ReloadTime` of 3600 and a cooldown of 600, the wait is 4200 seconds, or 600 when the
// reload time is not used.
float LiveOpsProposeController::NextLiveOpsWaitSeconds() const {
    return (settings.IsReloadTimeUsed ? settings.ReloadTime : 0.0f) + settings.AvailabilitySettings.cooldownSeconds;
}

std::string LiveOpsProposeController::TimeLeftLiveOpsUi() const {
    return IsActive() ? liveOpsDurationTimer.ConvertTime(FlexibleUiTimerTimeConverter())
                      : Localization::Translate("loc_liveops_closing_soon");
}

std::string LiveOpsProposeController::ReloadTimeLeftLiveOpsUi() const {
    return liveOpsReloadTimer.ConvertTime(FlexibleUiTimerTimeConverter());
}

std::string LiveOpsProposeController::CurrentLiveOpsId() const {
    return CustomPreferenceStore::GetString(LiveOpsIdKey(), "default_live_ops_id");
}

void LiveOpsProposeController::SetCurrentLiveOpsId(std::string_view id) {
    CustomPreferenceStore::SetString(LiveOpsIdKey(), id);
}

bool LiveOpsProposeController::IsCurrentLiveOpsTaskCompleted() const {
    return CustomPreferenceStore::GetBool(mainKey + PrefsKeys::Proposal::LiveOps::PostfixTaskCompleted);
}

void LiveOpsProposeController::SetCurrentLiveOpsTaskCompleted(bool isCompleted) {
    CustomPreferenceStore::SetBool(mainKey + PrefsKeys::Proposal::LiveOps::PostfixTaskCompleted, isCompleted);
}

DateTime LiveOpsProposeController::NextLiveOpsDateTime() const {
    // The running phase's timer knows its end best: it moves where the clock has been put back before its start.
    if (liveOpsReloadTimer.IsTimerActive()) return liveOpsReloadTimer.FinishTime();
    if (liveOpsDurationTimer.IsTimerActive()) return liveOpsDurationTimer.FinishTime();
    // The largest date stands for "none known", and `HasNextDate` tests for it.
    return StoredValues::Date(mainKey + PrefsKeys::Proposal::LiveOps::PostfixyNextLiveOpsDateTime)
        .value_or(DateTime::MaxValue());
}

int LiveOpsProposeController::LastFinishedLevelsCount() const {
    return CustomPreferenceStore::GetInt(mainKey + PrefsKeys::Proposal::LiveOps::PostfixLevelsDelta);
}

// `IsActive` is checked before the fire date is asked for, which avoids the log message there.
// With a duration of 86400 seconds and a notice of 7200, this turns false 79200 seconds after the
// start.
bool LiveOpsProposeController::AllowRegisterFinishSoonNotification() const {
    return IsMechanicAvailable() && IsEnoughLevelsFinished() && IsActive() && HasNextDate() &&
           FireDateTimeFinishSoonNotification() > DateTime::Now();
}

DateTime LiveOpsProposeController::FireDateTimeFinishSoonNotification() const {
    if (liveOpsDurationTimer.IsTimerActive())
        return liveOpsDurationTimer.FinishTime().AddSeconds(-settings.NotificationSecondsBeforeLiveOpsFinish);
    CustomDebug::Log("Attempt to get finish soon notification date time while event is not active");
    return DateTime::Now();
}

void LiveOpsProposeController::ReportUnfinishedTask() const {
    if (IsCurrentLiveOpsTaskCompleted()) return;
    AnalyticHelper::SendLiveOpsFinishEvent(LiveOpsAnalyticName(), LiveOpsAnalyticEventId(), LiveOpsAnalyticPosition());
}

// Every initialized controller listens to the same event, so each ignores calls meant for another.
// The mark is set after the attempt because a successful start clears it.
void LiveOpsProposeController::UiProposal_OnShouldForceStart(IProposalController* controller) {
    if (controller != this) return;
    AttemptStartProposal();
    MarkForceProposed();
}

}  // namespace Inkvale
