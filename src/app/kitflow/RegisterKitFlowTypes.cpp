/*
 * Registers by name the classes of the kit's own program. `RegisterKitProgramTypes` is the full
 * set: it goes through the engine, foundation and UI kit before this program's classes.
 */
#include "app/kitflow/RegisterKitFlowTypes.h"

#include "app/kitflow/KitAdsManager.h"
#include "app/kitflow/KitFlowHost.h"
#include "app/kitflow/KitIngameScreen.h"
#include "app/kitflow/KitSoundService.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/RegisterFoundationTypes.h"
#include "foundation/services/ServiceClass.h"
#include "uikit/RegisterUiKitTypes.h"

namespace Inkvale {

void RegisterKitFlowTypes() {
    TypeRegistry::Add<KitFlowHost>("KitFlowHost");
    TypeRegistry::Add<KitIngameScreen>("KitIngameScreen");

    // Services go through `ServiceClass` instead of `TypeRegistry`, under their own names.
    ServiceClass::Register<KitAdsManager>("KitAdsManager");
    ServiceClass::Register<KitSoundService>("KitSoundService");
}

void RegisterKitProgramTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterUiKitTypes();
    RegisterKitFlowTypes();
}

}  // namespace Inkvale
