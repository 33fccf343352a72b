#pragma once

#include "engine/base/Color.h"

namespace Inkvale {

class TextLabel;

/// Recolours the shapes drawn around a text.
namespace RichTextExtensions {

/// The underlay always, the outline too when asked. The change stays with that one text.
void SetupUnderlayColor(TextLabel* text, Color color, bool shouldApplyOutline);

}  // namespace RichTextExtensions

}  // namespace Inkvale
