/*
 * Copies a text's size to a frame, once on request and then after each frame's updates while
 * following is on.
 */
#include "presentation/widgets/RectTransformExpand.h"

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"

namespace Inkvale {

void RectTransformExpand::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("currentRectTransform", currentRectTransform);
    visit("textToCheck", textToCheck);
    visit("expandFactor", expandFactor);
}

void RectTransformExpand::Initialize() {
    isFollowing = true;
    Refresh();
}

void RectTransformExpand::Refresh() {
    const Vector2 preferred(textToCheck->PreferredWidth(), textToCheck->PreferredHeight());
    RectTransform& frame = currentRectTransform ? *currentRectTransform : RectTransform::Of(*this);
    // The smaller size wins on each axis: preferred 300 by 40 in a 200 by 50 box, with factor 2,
    // gives 400 by 80.
    frame.SetSizeDelta(expandFactor * glm::min(preferred, textToCheck->GetRectTransform().SizeDelta()));
}

void RectTransformExpand::LateUpdate() {
    if (isFollowing) Refresh();
}

}  // namespace Inkvale
