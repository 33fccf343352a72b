/*
 * Supplies start-up and launch as plain functions, which Install hands to ApplicationManager and
 * GameManager to run. Initialize registers the analytics and ad settings and then runs the service
 * queue, which reports back through the callback. InitializeIngame builds on that: it fills the
 * projectile pools and sets up the managers, cameras and input. LaunchGame picks a launcher for
 * the session and passes the callback on to it.
 */
#include "app/startup/InitializationUtil.h"

#include "ads/AdsNecessaryInfo.h"
#include "ads/CustomPlacementsHolder.h"
#include "ads/IngameAdsAbTestData.h"
#include "app/services/AbTestService.h"
#include "app/startup/GameLauncherExtension.h"
#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/input/EventSystemController.h"
#include "core/pool/PoolManager.h"
#include "core/screen/ScreenChangesMonitor.h"
#include "core/settings/IngameData.h"
#include "core/startup/ApplicationManager.h"
#include "core/startup/GameManager.h"
#include "core/utils/TransformUtility.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/ads/manager/AdvertisingManagerSettings.h"
#include "foundation/analytics/pipeline/AnalyticsManagerSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "gameflow/level/LevelGainKeeper.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "levels/camera/IngameCamera.h"
#include "levels/perfects/PerfectsManager.h"
#include "presentation/debug/DebugTool.h"
#include "presentation/input/TouchManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/UiCamera.h"
#include "shooting/projectiles/Projectile.h"
#include "uikit/managers/UiManager.h"

namespace Inkvale {

namespace {

// Logs the failed service and tells the queue to go on, so that one failure does not hold up those
// after it.
void InitializationQueue_OnError(Object* service, InitializationStatus) {
    // The null test has to come first, since typeid on a dereferenced null pointer to a
    // polymorphic type throws. Without a service the name is logged as empty.
    CustomDebug::LogFormat("[InitializationQueue] error: {0}", service ? TypeName(typeid(*service)) : "");
    InitializationQueue::Instance()->ResumeAfterFailure();
}

/// Makes the copies that the projectiles' rows of the catalogue ask for.
void InitializeProjectilePools(const ContentStorage& storage) {
    for (const auto& [type, wrapper] : storage.ProjectileTemplates()) {
        // Passes over a row before its asset is loaded: one with shouldUsePool set but a count of
        // 0 costs nothing here.
        if (!wrapper.shouldUsePool || wrapper.preInstantiateCount <= 0) continue;
        const Ref<Object> original = wrapper.link.GetAsset();
        const Ref<SceneObject> root = original.As<SceneObject>();
        // Tests the asset before the cast result, so that a failed load is logged as such and not
        // as a wrong type. Each failure is only logged, and the loop goes on with the next row.
        if (!original) {
            CustomDebug::Log("Cannot load original object.");
        } else if (!root) {
            CustomDebug::Log("Loaded original object is not a scene object.");
        } else if (const auto projectile = root->GetComponent<Projectile>()) {
            PoolManager::Instance()->GetComponentPool(projectile, true, wrapper.preInstantiateCount);
        } else {
            CustomDebug::Log("Loaded original object doesn't contation component : HComponent.");
        }
    }
}

/// Lets the two skin-panel settings set themselves up.
void InitializeSkinPanels() {
    for (AdsSkinPanelsSettings* panels : {IngameData::Settings().shooterSkinPanelsSettings.Get(),
                                          IngameData::Settings().weaponSkinPanelsSettings.Get()}) {
        // Either setting may be left unset; the other is still initialised.
        if (panels != nullptr) panels->Initialize();
    }
}

void EnableDebugTool() {
    DebugTool::Instance().Enable();
}

void LaunchGame(Callback<> onLaunched) {
    // Before the menu shows where the player stands: what a level's decisions kept was paid with them.
    LevelGainKeeper::LetGoAtStart();
    // The launcher is a temporary that is destroyed as soon as Launch returns, so a launcher must
    // not leave behind callbacks that point to itself.
    GameLauncherExtension::Define()->Launch(std::move(onLaunched));
}

void SilenceGame() {
    // Asks only for an existing touch manager, so silencing does not depend on there being one.
    // Sound is muted either way.
    if (const Ref<TouchManager> touches = TouchManager::InstanceIfExist()) touches->SetEnabled(false);
    SoundManager::MuteAll(true);
}

void TearDownGame() {
    // DeinitializeIngame makes this call too, so Deinitialize has to stand being called twice when
    // both steps run.
    PerfectsManager::Deinitialize();
}

}  // namespace

void InitializationUtil::Install() {
    // Steps are matched by their place in the braces, so a new or moved one must follow the order
    // of the receiving struct.
    ApplicationManager::SetStartUpSteps({&EnableDebugTool, &Initialize, &InitializeIngame, &DeinitializeIngame});
    GameManager::SetLaunchSteps({&LaunchGame, &SilenceGame, &TearDownGame});
}

void InitializationUtil::RegisterAdvertisingSettings() {
    // Register runs first, as its result is the argument: the placements are added to the settings
    // it has just registered.
    CustomPlacementsHolder::AddTo(
        AdvertisingManagerSettings::Register({AbTestService::CreateAdsData()}, Make<AdsNecessaryInfo>()));
}

void InitializationUtil::Initialize(Callback<> onInitialized, SceneObject* uiKitManagerTemplate) {
    AnalyticsManagerSettings::Register();
    // Must come before the queue is applied, because the ad manager starts from these settings.
    RegisterAdvertisingSettings();
    // Both handlers are attached before Apply, so a service that finishes or fails at once still
    // reaches them. The callback is moved into the queue and must not be used here afterwards.
    InitializationQueue::Instance()
        ->AddService<UiKit::UiManager>(uiKitManagerTemplate)
        .SetOnComplete(std::move(onInitialized))
        .SetOnError(&InitializationQueue_OnError)
        .Apply(InitializationQueueConfiguration::Instance());
}

void InitializationUtil::InitializeIngame() {
    InitializeProjectilePools(*Content::Storage());
    VibrationManager::Initialize();
    PerfectsManager::Initialize();
    InitializeSkinPanels();
    IngameCamera::Instance()->Initialize();
    UiCamera::Instance()->Initialize();
    EventSystemController::SetupEventSystem(EventSystem::Current());
    // Takes the UI camera's camera, so it stays after UiCamera's own Initialize.
    TransformUtility::Initialize(UiCamera::Instance()->GetCamera(), Camera::Main());
    ScreenChangesMonitor::Initialize();
}

// Ends four of the things InitializeIngame began, in the same order. Pools, skin panels, the UI
// camera and the event system are not touched here.
void InitializationUtil::DeinitializeIngame() {
    VibrationManager::Deinitialize();
    PerfectsManager::Deinitialize();
    IngameCamera::Instance()->Deinitialize();
    ScreenChangesMonitor::Deinitialize();
}

}  // namespace Inkvale
