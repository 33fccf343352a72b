/*
 * Writes the length that the content prefers into the rectangle, for the axes switched on.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/base/Fields.h"
#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {

void ContentSizeFitter::Fields(FieldVisitor& visit) {
    LayoutController::Fields(visit);
    visit("fitsWidth", fitsWidth);
    visit("fitsHeight", fitsHeight);
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
    if (!Fits(axis)) return;
    RectTransform& rect = GetRectTransform();
    // Where nothing states a preferred length, the rectangle keeps its size.
    if (const std::optional<float> length = UiLayout::PreferredLength(rect, axis)) rect.SetSize(axis, *length);
}

}  // namespace Inkvale
