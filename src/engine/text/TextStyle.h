#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/ui/Alignment.h"

namespace Inkvale {

class FieldVisitor;
class Font;

/// How a text is set and coloured. In content it starts from the preset that its member "style" names. Widths, offsets
/// and spacing are in ems, so they grow with the font size.
struct TextStyle {
    /// A row of settings/TextStyles. Throws `ContentError` for an unknown name.
    static const TextStyle& Preset(std::string_view name);

    void Fields(FieldVisitor& visit);

    float SmallestFontSize() const;

    bool operator==(const TextStyle&) const = default;

    Ref<Font> font;
    /// With `autoSize`, the largest.
    float fontSize = 1;
    /// Shrinks until the text fits its box with no word split.
    bool autoSize = true;
    /// Unset, a third of `fontSize`.
    std::optional<float> minFontSize;
    bool wrap = true;
    Alignment alignment = Alignment::Center;
    float letterSpacing = 0;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    /// Off for what a player has typed.
    bool richText = true;
    /// For text that is already joined and in visual order: it is drawn as given.
    bool isPreShaped = false;

    Color fill;
    /// Makes a gradient from `fill` at the top of the capitals to this at the baseline.
    std::optional<Color> fillBottom;
    /// Up to about 0.17.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// The underlay is a copy of the outlined shape behind it. With no offset there is none.
    Vector2 underlayOffset;
    Color underlayColor = Color::Black();
    /// Bends the lines around a circle of this radius, in the text's own units: an arch, or a bowl when negative.
    float arcRadius = 0;
};

}  // namespace Inkvale
