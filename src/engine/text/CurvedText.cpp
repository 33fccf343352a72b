/*
 * Hands the radius to the label on the same object when enabled and 0 when disabled; checking
 * content refuses an object that has no label.
 */
#include "engine/text/CurvedText.h"

#include "engine/base/Fields.h"
#include "engine/text/TextLabel.h"

namespace Inkvale {

void CurvedText::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("radius", radius);
}

void CurvedText::CheckContent() {
    if (!GetComponent<TextLabel>()) throw ContentError("CurvedText needs a text on its object");
}

void CurvedText::Bend(float arcRadius) {
    if (const Ref<TextLabel> label = GetComponent<TextLabel>()) label->SetArcRadius(arcRadius);
}

}  // namespace Inkvale
