/*
 * Shifts a transform by a set offset, and does nothing on a device without a notch.
 */
#include "presentation/widgets/IphoneXOffset.h"

#include "core/screen/ResolutionUtility.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void IphoneXOffset::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("offset", offset);
    visit("targetTransform", targetTransform);
}

void IphoneXOffset::ChangeOffset() {
    if (!ResolutionUtility::IsMonobrowDevice()) return;
    Transform& target = targetTransform ? *targetTransform : *transform;
    // The offset adds to the current position, so a second call moves it again.
    target.SetLocalPosition(Vector2(target.LocalPosition()) + offset);
}

}  // namespace Inkvale
