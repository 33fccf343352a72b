#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
