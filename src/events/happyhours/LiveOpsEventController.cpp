/*
 * Runs a bonus period near the end of a parent event. A repeating check starts it when the
 * conditions hold, and a stored timer measures its length; the timer or the parent's end finishes
 * it. Preferences remember the parent period last used and whether the player has been told, so
 * both survive a restart. Whether a level pays more is fixed when that level is initialised.
 */
#include "events/happyhours/LiveOpsEventController.h"

#include "core/keys/PrefsKeys.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/settings/IngameData.h"
#include "events/happyhours/HappyHoursVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "levels/Level.h"

namespace Inkvale {

LiveOpsEventController::LiveOpsEventController(std::string_view className, std::string key,
                                               LiveOpsProposeController* parent,
                                               HappyHoursVisualSettings* visualSettings,
                                               const IHappyHoursAbSettings& abSettings)
    : prefsMainKey(std::move(key)),
      liveOpsProposeController(parent),
      visualSettings(visualSettings),
      abSettings(abSettings),
      uaAbTestMechanic(PrefsKeys::AbTest::UaAbTestMechanicKeyPrefix + std::string(className)),
      startCheck(Callback<>::Weak(this, &LiveOpsEventController::AttemptStart), 1.0f),
      durationTimer(prefsMainKey + PrefsKeys::Proposal::LiveOps::PostfixDurationTimerKey, false) {
    startCheck.Start();
    durationTimer.SetTimeOverCallback(Callback<>::Weak(this, &LiveOpsEventController::Finish));
    // A timer still active from an earlier session is resumed here without Start, so the parent's
    // end must be subscribed to here as well.
    if (durationTimer.IsTimerActive()) {
        durationTimer.Initialize();
        parent->OnFinished.Add(this, &LiveOpsEventController::Finish);
    }
    Level::OnLevelStateChanged.Add(this, &LiveOpsEventController::Level_OnLevelStateChanged);
}

void LiveOpsEventController::Initialize() {
    AttemptStart();
    // Ends a resumed period whose parent is no longer active.
    if (!liveOpsProposeController->IsActive()) Finish();
}

void LiveOpsEventController::AttemptStart() {
    if (CanStartLiveOps()) Start();
}

void LiveOpsEventController::Start() {
    if (!IsMechanicAvailable())
        return CustomDebug::Log("Event should be started. No comply with the live ops's conditions");
    // Each new period has to be announced again before it counts for levels.
    CustomPreferenceStore::SetBool(prefsMainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow, false);
    // Storing the parent's id is what stops CanStartLiveOps from starting a second period in the
    // same event.
    CustomPreferenceStore::SetString(prefsMainKey + PrefsKeys::Proposal::LiveOpsEvent::LastStartedLiveOpsIdKey,
                                     liveOpsProposeController->CurrentLiveOpsId());
    liveOpsProposeController->OnFinished.AddOnce(this, &LiveOpsEventController::Finish);
    durationTimer.Start(abSettings.DurationSeconds);
    OnStarted.Raise();
}

void LiveOpsEventController::Finish() {
    // Unsubscribes first, so that an end by the timer is not followed by another Finish when the
    // parent ends.
    liveOpsProposeController->OnFinished.Remove(this, &LiveOpsEventController::Finish);
    durationTimer.Stop();
    OnFinished.Raise();
}

bool LiveOpsEventController::IsMechanicAvailable() const {
    return liveOpsProposeController->IsMechanicAvailable() && uaAbTestMechanic.Decide(abSettings.IsAvailable);
}

// The comparison is strict: with a setting of 3600, a parent with 3600 seconds left is refused and
// one with 3599 is accepted. The stored id stays after Finish, so the check fails until the
// parent's id changes.
bool LiveOpsEventController::CanStartLiveOps() const {
    const LiveOpsProposeController& parent = *liveOpsProposeController;
    return IsMechanicAvailable() && parent.IsActive() && !IsActive() &&
           CustomPreferenceStore::GetString(prefsMainKey +
                                            PrefsKeys::Proposal::LiveOpsEvent::LastStartedLiveOpsIdKey) !=
               parent.CurrentLiveOpsId() &&
           abSettings.StartSecondsBeforeLiveOpsFinish > parent.TimeLeftLiveOps().TotalSeconds();
}

bool LiveOpsEventController::WasForceShow() const {
    return CustomPreferenceStore::GetBool(prefsMainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow);
}

void LiveOpsEventController::MarkForceProposed() {
    CustomPreferenceStore::SetBool(prefsMainKey + PrefsKeys::Proposal::LiveOps::PostfixForceShow, true);
}

std::string LiveOpsEventController::UiTimerSkeletonGraphicSkin() const {
    const CommonRewardSettings& settings = *IngameData::Settings().commonRewardSettings;
    // The timer keeps its disabled look until the player has been told, even while the period
    // runs.
    return IsActive() && WasForceShow() ? settings.eventActiveTimerSkin : settings.eventDisabledTimerSkin;
}

void LiveOpsEventController::Level_OnLevelStateChanged(LevelState state) {
    // Taken once per level: a period that starts or is announced during play changes nothing, and
    // one that ends during play still pays.
    if (state == LevelState::Initialized) wasActiveBeforeLevelStart = IsActive() && WasForceShow();
}

}  // namespace Inkvale
