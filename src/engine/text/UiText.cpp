/*
 * Joins a canvas graphic to the shared label code: fields and checks run for both bases, and the
 * rectangle of the transform becomes the text box.
 */
#include "engine/text/UiText.h"

#include "engine/ui/RectTransform.h"

namespace Inkvale {

void UiText::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    TextFields(visit);
}

void UiText::CheckContent() {
    Graphic::CheckContent();
    CheckText();
}

float UiText::PreferredLength(Axis axis) {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

Rect UiText::TextBox() const {
    // Read afresh on each call, which is how TextLabel notices a resize.
    return GetRectTransform().GetRect();
}

}  // namespace Inkvale
