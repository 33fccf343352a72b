/*
 * Places a text in the world: the fields add a colour and a box size, and drawing is left to
 * TextLabel.
 */
#include "engine/text/WorldText.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void WorldText::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    TextFields(visit);
    visit("color", color);
    visit("size", size);
}

}  // namespace Inkvale
