#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterSkeletonTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
