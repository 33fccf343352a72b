/*
 * Draws the object's particle system when the canvas calls, passing on the tint's alpha but not
 * its colour.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"

namespace Inkvale {

void ParticleGraphic::Awake() {
    system = GetComponent<ParticleSystem>();
}

void ParticleGraphic::Draw(MeshBatch& batch, Color tint) {
    if (system && system->IsDrawnByCanvas()) system->DrawParticles(batch, tint.a);
}

}  // namespace Inkvale
