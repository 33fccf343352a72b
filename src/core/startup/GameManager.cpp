/*
 * Launches the game once the application reports its start, and keeps the shared pause. Launching,
 * silencing and tearing down are delegated to steps that must be set beforehand, or Given throws.
 * Pause requests are gathered per sender, and the time scale changes only when the first arrives
 * or the last is withdrawn.
 */
#include "core/startup/GameManager.h"

#include <stdexcept>

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/startup/ApplicationManager.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Time.h"
#include "foundation/data/PrivacyNotices.h"
#include "foundation/events/EventDispatcher.h"

namespace Inkvale {

namespace {

/// Set once by the program, and kept for the whole process.
constinit GameManager::LaunchSteps launchSteps;

const GameManager::LaunchSteps& Given() {
    if (!launchSteps.launch || !launchSteps.silence || !launchSteps.tearDown) {
        throw std::logic_error("The game launched before the program set the steps of its launch");
    }
    return launchSteps;
}

}  // namespace

void GameManager::SetLaunchSteps(LaunchSteps steps) {
    launchSteps = steps;
}

void GameManager::LaunchGame() {
    // The event waits for the step to call back, not for the call to return.
    Given().launch([] { OnGameLaunched.Raise(); });
}

void GameManager::SetGamePaused(bool isPaused, const Object* pauseSender) {
    // Erasing first keeps a sender from being listed twice. If A and B both pause, the scale drops
    // to 0 at A; when A resumes, B still holds it, and only B's release restores it.
    std::erase(pauseSenders, LifetimeOf(pauseSender));
    if (isPaused) pauseSenders.push_back(LifetimeOf(pauseSender));
    if (isGamePaused == !pauseSenders.empty()) return;

    isGamePaused = !pauseSenders.empty();
    // Saved only on the change into the pause; saving at a second request would store 0 and leave
    // time stopped.
    if (isGamePaused) timeScaleBeforePause = Time::Scale();
    Time::SetScale(isGamePaused ? 0.0f : timeScaleBeforePause);
    OnGamePausedChange.Raise(isGamePaused);
}

// Replaces the amount: if 30 is reported as earned, a call with 50 removes 30 and then adds 50.
void GameManager::SetSkulls(float count) {
    PlayerCurrencyData* currency = GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    currency->TryRemoveCurrency(CurrencyType::Skulls, currency->GetEarnedCurrency(CurrencyType::Skulls));
    currency->AddCurrency(CurrencyType::Skulls, count);
}

void GameManager::Awake() {
    SingletonBehaviour::Awake();
    EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(this, &GameManager::Privacy_OnPersonalDataDeleting);
}

void GameManager::OnEnable() {
    ApplicationManager::OnApplicationStarted.Add(this, &GameManager::LaunchGame);
}

void GameManager::OnDisable() {
    ApplicationManager::OnApplicationStarted.RemoveAll(this);
    VibrationManager::Deinitialize();
    Given().tearDown();
}

void GameManager::Privacy_OnPersonalDataDeleting() {
    Given().silence();
    // Pausing in its own name means that no other sender's release can start time again.
    SetGamePaused(true, this);
    isDataDeleted = true;
}

}  // namespace Inkvale
