/*
 * Enters the kit's classes under string names, behaviours in TypeRegistry and services in
 * ServiceClass, after the layers they build on.
 */
#include "kit/RegisterKitFlowTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/RegisterFoundationTypes.h"
#include "foundation/services/ServiceClass.h"
#include "kit/KitAdsManager.h"
#include "kit/KitFlowHost.h"
#include "kit/KitIngameScreen.h"
#include "kit/KitSoundService.h"
#include "uikit/RegisterUiKitTypes.h"

namespace Inkvale {

void RegisterKitFlowTypes() {
    // The keys are plain strings: renaming a class does not change its key, and content finds it
    // by the key.
    TypeRegistry::Add<KitFlowHost>("KitFlowHost");
    TypeRegistry::Add<KitIngameScreen>("KitIngameScreen");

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
