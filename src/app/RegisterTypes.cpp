#include "app/RegisterTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "foundation/RegisterFoundationTypes.h"
#include "levels/RegisterLevelsTypes.h"

namespace Inkvale {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterLevelsTypes();
}

}  // namespace Inkvale
