/*
 * Loads the settings that graphics share, and can give a rectangle its picture's own size.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/base/Fields.h"
#include "engine/render/Material.h"

namespace Inkvale {

void Graphic::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("color", color);
    visit("material", material);
    visit("raycastTarget", raycastTarget);
    visit("raycastPadding", raycastPadding);
}

void Graphic::SetNativeSize() {
    const std::optional<Vector2> size = NativeSize();
    if (!size) return;
    RectTransform& rect = GetRectTransform();
    // Both anchors meet at one point, since the size delta equals the size only when they
    // coincide.
    const Vector2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(*size);
}

}  // namespace Inkvale
