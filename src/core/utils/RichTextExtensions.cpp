/*
 * Hands one colour to the label's own setters; `text` is dereferenced unchecked, so it must not be
 * null.
 */
#include "core/utils/RichTextExtensions.h"

#include "engine/text/TextLabel.h"

namespace Inkvale {

void RichTextExtensions::SetupUnderlayColor(TextLabel* text, Color color, bool shouldApplyOutline) {
    if (shouldApplyOutline) text->SetOutlineColor(color);
    text->SetUnderlayColor(color);
}

}  // namespace Inkvale
