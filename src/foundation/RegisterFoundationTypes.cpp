#include "foundation/RegisterFoundationTypes.h"

#include "engine/base/TypeRegistry.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/appinfo/TargetSettings.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/data/RequiredAbDataStorage.h"
#include "foundation/device/AdvertisingIdentifierService.h"
#include "foundation/inspector/CustomGUI.h"
#include "foundation/native/SystemPopupService.h"
#include "foundation/playgames/PnGPGSSettings.h"
#include "foundation/pools/obsolete/PoolManager.h"
#include "foundation/pools/obsolete/PoolableObjectInfo.h"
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

namespace Inkvale {

void RegisterFoundationTypes() {
    TypeRegistry::Add<Box2dColliderScaler>("Box2dColliderScaler");
    TypeRegistry::Add<CustomGUI>("CustomGUI");
    TypeRegistry::Add<GoogleApiSheetAccessSettings>("GoogleApiSheetAccessSettings");
    TypeRegistry::Add<InitializationQueueConfiguration>("InitializationQueueConfiguration");
    TypeRegistry::Add<PnGPGSSettings>("PnGPGSSettings");
    TypeRegistry::Add<RequiredAbDataStorage>("RequiredAbDataStorage");
    TypeRegistry::Add<ServiceC>("ServiceC");
    TypeRegistry::Add<TargetSettings>("TargetSettings");
    TypeRegistry::Add<TestInitializationQueue>("TestInitializationQueue");
    TypeRegistry::Add<Obsolete::ObjectPool>("Obsolete.ObjectPool");
    TypeRegistry::Add<Obsolete::PoolableObjectInfo>("Obsolete.PoolableObjectInfo");
    TypeRegistry::Add<Obsolete::PoolManager>("Obsolete.PoolManager");

    ServiceClass::Register<AdvertisingIdentifierService>("AdvertisingIdentifierService");
    ServiceClass::Register<DataStateService>("DataStateService");
    ServiceClass::Register<RemoteAvailabilityService>("RemoteAvailabilityService");
    ServiceClass::Register<Scheduler>("Scheduler");
    ServiceClass::Register<ServiceAMock>("ServiceAMock");
    ServiceClass::Register<StatisticsManager>("StatisticsManager");
    ServiceClass::Register<SystemPopupService>("SystemPopupService");

    AppLifecycle::OnBeforeFirstScene.Add(&ThreadDispatcher::RuntimeInitialize);
    AppLifecycle::OnBeforeFirstScene.Add(&GUIDMapper::RuntimeInitialize);
}

}  // namespace Inkvale
