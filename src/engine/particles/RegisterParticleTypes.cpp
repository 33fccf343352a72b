/*
 * Makes the particle components known to the type registry, each under its class name; the names
 * are strings, so renaming a class leaves them unchanged.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/base/TypeRegistry.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"

namespace Inkvale {

void RegisterParticleTypes() {
    TypeRegistry::Add<ParticleAttractor>("ParticleAttractor");
    TypeRegistry::Add<ParticleGraphic>("ParticleGraphic");
    TypeRegistry::Add<ParticleSystem>("ParticleSystem");
}

}  // namespace Inkvale
