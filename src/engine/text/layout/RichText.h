#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Inkvale {

/// A text with its markup resolved: the characters that are shown, and how each looks. The tags are `<b>`, `<i>`,
/// `<color=#ffc93c>`, `<size=150%>` (or a font size) and `<br>`; anything else is shown as written.
struct RichText {
    struct Look {
        std::optional<Color> color;
        float scale = 1;
        bool isBold = false;
        bool isItalic = false;
    };

    /// `fontSize` is what an absolute `<size>` is measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<Look> looks;
};

}  // namespace Inkvale
