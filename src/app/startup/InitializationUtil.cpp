#include "app/startup/InitializationUtil.h"

#include "ads/AdsNecessaryInfo.h"
#include "ads/CustomPlacementsHolder.h"
#include "ads/IngameAdsAbTestData.h"
#include "core/abtest/AbTestService.h"
#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/input/EventSystemController.h"
#include "core/screen/ScreenChangesMonitor.h"
#include "core/settings/IngameData.h"
#include "core/startup/ApplicationManager.h"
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
#include "levels/camera/IngameCamera.h"
#include "levels/perfects/PerfectsManager.h"
#include "presentation/views/UiCamera.h"
#include "uikit/managers/UiManager.h"

namespace Inkvale {

namespace {

void InitializationQueue_OnError(Object* service, InitializationStatus) {
    CustomDebug::LogFormat("[InitializationQueue] error: {0}", service ? TypeName(typeid(*service)) : "");
    InitializationQueue::Instance()->ResumeAfterFailure();
}

}  // namespace

void InitializationUtil::Install() {
    ApplicationManager::SetStartUpSteps({&Initialize, &InitializeIngame, &DeinitializeIngame});
}

void InitializationUtil::RegisterAdvertisingSettings() {
    CustomPlacementsHolder::AddTo(
        AdvertisingManagerSettings::Register({AbTestService::CreateAdsData()}, Make<AdsNecessaryInfo>()));
}

void InitializationUtil::Initialize(Callback<> onInitialized, SceneObject* uiKitManagerTemplate) {
    AnalyticsManagerSettings::Register();
    RegisterAdvertisingSettings();
    InitializationQueue::Instance()
        ->AddService<UiKit::UiManager>(uiKitManagerTemplate)
        .SetOnComplete(std::move(onInitialized))
        .SetOnError(&InitializationQueue_OnError)
        .Apply(InitializationQueueConfiguration::Instance());
}

void InitializationUtil::InitializeIngame() {
    Content::Storage()->InitializePools();
    VibrationManager::Initialize();
    PerfectsManager::Initialize();
    IngameData::Initialize();
    IngameCamera::Instance()->Initialize();
    UiCamera::Instance()->Initialize();
    EventSystemController::SetupEventSystem(EventSystem::Current());
    TransformUtility::Initialize(UiCamera::Instance()->GetCamera(), Camera::Main());
    ScreenChangesMonitor::Initialize();
}

void InitializationUtil::DeinitializeIngame() {
    VibrationManager::Deinitialize();
    PerfectsManager::Deinitialize();
    IngameCamera::Instance()->Deinitialize();
    ScreenChangesMonitor::Deinitialize();
}

}  // namespace Inkvale
