#include "app/RegisterTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "foundation/RegisterFoundationTypes.h"

namespace Inkvale {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
}

}  // namespace Inkvale
