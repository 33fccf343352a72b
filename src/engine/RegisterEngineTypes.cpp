#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterUiTypes();
}

}  // namespace Inkvale
