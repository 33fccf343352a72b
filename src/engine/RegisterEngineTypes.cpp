/*
 * Runs the registration of the engine's modules in one fixed order; a new module needs its call
 * added here.
 */
#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterSkeletonTypes();
    RegisterAnimationTypes();
    RegisterParticleTypes();
    RegisterPhysicsTypes();
    RegisterPhysics3DTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
