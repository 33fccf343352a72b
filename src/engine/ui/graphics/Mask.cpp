/*
 * Loads whether the masking graphic itself shows, and rejects an object that has no graphic to
 * give the shape.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/base/Fields.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

void Mask::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("showsGraphic", showsGraphic);
}

void Mask::CheckContent() {
    if (!GetComponent<Graphic>()) throw ContentError("a mask needs a graphic for its shape");
}

}  // namespace Inkvale
