/*
 * Adds fixed extra sizes to the preferred size of the layout element beside it, counting from the
 * size found at the first call.
 */
#include "core/screen/IphoneXCellInfo.h"

#include "engine/base/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Inkvale {

void IphoneXCellInfo::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("isMonobrowSize", isMonobrowSize);
    visit("additionalHeight", additionalHeight);
    visit("additionalWidth", additionalWidth);
}

Ref<LayoutElement> IphoneXCellInfo::LayoutElement() {
    if (!layoutElement) layoutElement = GetComponent<Inkvale::LayoutElement>();
    return layoutElement;
}

void IphoneXCellInfo::RecalculateValues() {
    Inkvale::LayoutElement& cell = *LayoutElement();
    // Recorded before the first change, so repeated calls do not add up: a height of 100 with 90
    // added is 190 after every call, never 280. The lines below also overwrite a preferred size
    // set by other code since then.
    if (!initialSize) initialSize = Vector2(cell.preferredWidth, cell.preferredHeight);
    cell.preferredWidth = initialSize->x + additionalWidth;
    cell.preferredHeight = initialSize->y + additionalHeight;
}

}  // namespace Inkvale
