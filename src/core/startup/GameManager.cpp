#include "core/startup/GameManager.h"

#include "core/input/TouchManager.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/startup/ApplicationManager.h"
#include "core/startup/GameLauncherExtension.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Time.h"
#include "foundation/data/PrivacyNotices.h"
#include "foundation/events/EventDispatcher.h"
#include "levels/perfects/PerfectsManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void GameManager::LaunchGame() {
    GameLauncherExtension::Define()->Launch([] { OnGameLaunched.Raise(); });
}

void GameManager::SetGamePaused(bool isPaused, const Object* pauseSender) {
    std::erase(pauseSenders, LifetimeOf(pauseSender));
    if (isPaused) pauseSenders.push_back(LifetimeOf(pauseSender));
    if (isGamePaused == !pauseSenders.empty()) return;

    isGamePaused = !pauseSenders.empty();
    if (isGamePaused) timeScaleBeforePause = Time::Scale();
    Time::SetScale(isGamePaused ? 0.0f : timeScaleBeforePause);
    OnGamePausedChange.Raise(isGamePaused);
}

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
    PerfectsManager::Deinitialize();
}

void GameManager::Privacy_OnPersonalDataDeleting() {
    if (const Ref<TouchManager> touches = TouchManager::InstanceIfExist()) touches->SetEnabled(false);
    SoundManager::MuteAll(true);
    SetGamePaused(true, this);
    isDataDeleted = true;
}

}  // namespace Inkvale
