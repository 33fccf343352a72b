#pragma once

namespace Inkvale {

/// Makes the engine's components and assets known to content. Each module lists its own.
void RegisterEngineTypes();

void RegisterPhysicsTypes();
void RegisterPhysics3DTypes();
void RegisterSceneTypes();
void RegisterSkeletonTypes();
void RegisterAnimationTypes();
void RegisterParticleTypes();
void RegisterRenderTypes();
void RegisterUiTypes();
void RegisterTextTypes();
void RegisterAudioTypes();

}  // namespace Inkvale
