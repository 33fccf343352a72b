#include "app/RegisterTypes.h"

#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterTypes() {
    RegisterEngineTypes();
}

}  // namespace Inkvale
