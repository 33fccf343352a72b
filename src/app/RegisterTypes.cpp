#include "app/RegisterTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "foundation/RegisterFoundationTypes.h"
#include "levels/RegisterLevelsTypes.h"
#include "presentation/RegisterPresentationTypes.h"

namespace Inkvale {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterLevelsTypes();
    RegisterPresentationTypes();
}

}  // namespace Inkvale
