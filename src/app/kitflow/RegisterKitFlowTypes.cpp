#include "app/kitflow/RegisterKitFlowTypes.h"

#include "app/kitflow/KitFlowHost.h"
#include "app/kitflow/KitIngameScreen.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale {

void RegisterKitFlowTypes() {
    TypeRegistry::Add<KitFlowHost>("KitFlowHost");
    TypeRegistry::Add<KitIngameScreen>("KitIngameScreen");
}

}  // namespace Inkvale
