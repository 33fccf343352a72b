#include "app/RegisterTypes.h"

#include "uikit/RegisterUiKitTypes.h"
#include "core/RegisterCoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "foundation/RegisterFoundationTypes.h"
#include "levels/RegisterLevelsTypes.h"
#include "presentation/RegisterPresentationTypes.h"

namespace Inkvale {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterUiKitTypes();
    RegisterCoreTypes();
    RegisterLevelsTypes();
    RegisterPresentationTypes();
}

}  // namespace Inkvale
