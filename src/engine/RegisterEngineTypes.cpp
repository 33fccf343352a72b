#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterSkeletonTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
