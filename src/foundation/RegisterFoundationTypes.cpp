#include "foundation/RegisterFoundationTypes.h"

#include "engine/base/TypeRegistry.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/data/RequiredAbDataStorage.h"
#include "foundation/device/AdvertisingIdentifierService.h"
#include "foundation/native/SystemPopupService.h"
#include "foundation/playgames/PnGPGSSettings.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/ThreadDispatcher.h"
#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/RemoteAvailabilityService.h"
#include "foundation/services/ServiceClass.h"
#include "foundation/state/DataStateService.h"
#include "foundation/state/StatisticsManager.h"

namespace Inkvale {

void RegisterFoundationTypes() {
    TypeRegistry::Add<InitializationQueueConfiguration>("InitializationQueueConfiguration");
    TypeRegistry::Add<PnGPGSSettings>("PnGPGSSettings");
    TypeRegistry::Add<RequiredAbDataStorage>("RequiredAbDataStorage");

    ServiceClass::Register<AdvertisingIdentifierService>("AdvertisingIdentifierService");
    ServiceClass::Register<DataStateService>("DataStateService");
    ServiceClass::Register<RemoteAvailabilityService>("RemoteAvailabilityService");
    ServiceClass::Register<Scheduler>("Scheduler");
    ServiceClass::Register<StatisticsManager>("StatisticsManager");
    ServiceClass::Register<SystemPopupService>("SystemPopupService");

    AppLifecycle::OnBeforeFirstScene.Add(&ThreadDispatcher::RuntimeInitialize);
    AppLifecycle::OnBeforeFirstScene.Add(&GUIDMapper::RuntimeInitialize);
}

}  // namespace Inkvale
