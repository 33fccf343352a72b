/*
 * Adds the pull curve to the fields that Component exposes.
 */
#include "engine/particles/ParticleAttractor.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void ParticleAttractor::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("pull", pull);
}

}  // namespace Inkvale
