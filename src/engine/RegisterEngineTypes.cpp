#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
}

}  // namespace Inkvale
