#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
