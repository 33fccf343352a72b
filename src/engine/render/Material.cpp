/*
 * Passes a material's shader and blend mode to a visitor, then its shader properties.
 */
#include "engine/render/Material.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Material::Fields(FieldVisitor& visit) {
    visit("shader", shader);
    visit("blend", blend);
    MaterialPropertyBlock::Fields(visit);
}

}  // namespace Inkvale
