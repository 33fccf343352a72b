/*
 * Ties class names to C++ types for the rest of the engine. One call fills two separate
 * registries, first the type registry and then the service registry, with the consent module's own
 * registration run between them. It ends by adding two start-up handlers to the event that
 * precedes the first scene. Nothing listed here is created at this point, at least not by this
 * function: it only passes on types, names and function pointers. It keeps no state of its own, so
 * all its effects lie in the registries and the event.
 */
#include "foundation/RegisterFoundationTypes.h"

#include "engine/base/TypeRegistry.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/ads/editor/AdvertisingEditorCanvas.h"
#include "foundation/ads/editor/AdvertisingEditorSettings.h"
#include "foundation/ads/editor/BannerView.h"
#include "foundation/ads/mediation/MaxPrivacyManager.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "foundation/ads/mediation/ShowDebugMediation.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"
#include "foundation/analytics/backend/PnFirebaseSettings.h"
#include "foundation/analytics/pipeline/AnalyticsManager.h"
#include "foundation/analytics/pipeline/AnalyticsProcessor.h"
#include "foundation/appinfo/TargetSettings.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/consent/RegisterConsentTypes.h"
#include "foundation/data/RequiredAbDataStorage.h"
#include "foundation/device/AdvertisingIdentifierService.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/inspector/CustomGUI.h"
#include "foundation/native/SystemPopupService.h"
#include "foundation/playgames/PnGPGSSettings.h"
#include "foundation/pools/obsolete/PoolManager.h"
#include "foundation/pools/obsolete/PoolableObjectInfo.h"
#include "foundation/program/QuitButton.h"
#include "foundation/scene/Box2dColliderScaler.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/ThreadDispatcher.h"
#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/RemoteAvailabilityService.h"
#include "foundation/services/ServiceClass.h"
#include "foundation/services/sample/SampleServices.h"
#include "foundation/services/sample/TestInitializationQueue.h"
#include "foundation/sheets/GoogleApiSheetAccessSettings.h"
#include "foundation/state/DataStateService.h"
#include "foundation/state/StatisticsManager.h"
#include "platform/desktop/sdks/SimulatedAdView.h"

namespace Inkvale {

// The compiler checks the type in angle brackets but not the string beside it. Renaming a class
// therefore leaves its registered name as it was, and a mistyped name still builds. A new type
// needs its header above and a line in the registry it belongs to.
void RegisterFoundationTypes() {
    TypeRegistry::Add<AdvertisingEditorCanvas>("AdvertisingEditorCanvas");
    TypeRegistry::Add<AdvertisingEditorSettings>("AdvertisingEditorSettings");
    TypeRegistry::Add<BannerView>("BannerView");
    TypeRegistry::Add<Box2dColliderScaler>("Box2dColliderScaler");
    TypeRegistry::Add<CustomGUI>("CustomGUI");
    TypeRegistry::Add<EffectHandler>("EffectHandler");
    TypeRegistry::Add<GoogleApiSheetAccessSettings>("GoogleApiSheetAccessSettings");
    TypeRegistry::Add<InitializationQueueConfiguration>("InitializationQueueConfiguration");
    TypeRegistry::Add<MaxPrivacyManager>("MaxPrivacyManager");
    TypeRegistry::Add<PnAppsFlyerSettings>("PnAppsFlyerSettings");
    TypeRegistry::Add<PnFirebaseSettings>("PnFirebaseSettings");
    TypeRegistry::Add<PnGPGSSettings>("PnGPGSSettings");
    TypeRegistry::Add<PnMaxSettings>("PnMaxSettings");
    TypeRegistry::Add<QuitButton>("QuitButton");
    TypeRegistry::Add<RequiredAbDataStorage>("RequiredAbDataStorage");
    TypeRegistry::Add<ServiceC>("ServiceC");
    TypeRegistry::Add<ShowDebugMediation>("ShowDebugMediation");
    TypeRegistry::Add<SimulatedAdView>("SimulatedAdView");
    TypeRegistry::Add<TargetSettings>("TargetSettings");
    TypeRegistry::Add<TestInitializationQueue>("TestInitializationQueue");
    // These three carry their namespace in the name, with a dot in place of the C++ colons. The
    // other types are registered under the bare class name, so the prefix keeps these apart from a
    // class of the same name elsewhere.
    TypeRegistry::Add<Obsolete::ObjectPool>("Obsolete.ObjectPool");
    TypeRegistry::Add<Obsolete::PoolableObjectInfo>("Obsolete.PoolableObjectInfo");
    TypeRegistry::Add<Obsolete::PoolManager>("Obsolete.PoolManager");

    RegisterConsentTypes();

    ServiceClass::Register<AdvertisingIdentifierService>("AdvertisingIdentifierService");
    ServiceClass::Register<AnalyticsManager>("AnalyticsManager");
    ServiceClass::Register<AnalyticsProcessor>("AnalyticsProcessor");
    ServiceClass::Register<DataStateService>("DataStateService");
    // Also entered in the type registry above, under the same name. The two entries are made
    // separately, so a rename or removal has to deal with both.
    ServiceClass::Register<MaxPrivacyManager>("MaxPrivacyManager");
    ServiceClass::Register<RemoteAvailabilityService>("RemoteAvailabilityService");
    ServiceClass::Register<Scheduler>("Scheduler");
    ServiceClass::Register<ServiceAMock>("ServiceAMock");
    ServiceClass::Register<StatisticsManager>("StatisticsManager");
    ServiceClass::Register<SystemPopupService>("SystemPopupService");

    // Only the addresses of the functions are handed over here; their bodies run when the event is
    // raised. This registration therefore has to come before the first scene is due. The thread
    // dispatcher is added ahead of the GUID mapper.
    AppLifecycle::OnBeforeFirstScene.Add(&ThreadDispatcher::RuntimeInitialize);
    AppLifecycle::OnBeforeFirstScene.Add(&GUIDMapper::RuntimeInitialize);
}

}  // namespace Inkvale
