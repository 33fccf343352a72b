#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font/DistanceField.h"

namespace Inkvale {

/// One font file: which characters it has, how it shapes them, and their pictures. All lengths are in ems.
class FontFace {
public:
    struct Glyph {
        uint32_t index = 0;
        /// The first character that the glyph stands for, as a position in the whole text.
        uint32_t character = 0;
        float advance = 0;
        Vector2 offset;
    };

    /// A stretch of one script and direction.
    struct Run {
        size_t start = 0;
        size_t length = 0;
        uint32_t script = 0;
        bool isRightToLeft = false;
    };

    /// Throws when the file is missing or no font.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    /// The script of a character, or 0 for those that all scripts share: spaces, digits, punctuation, accents.
    static uint32_t ScriptOf(char32_t character);

    bool Has(char32_t character) const;
    float CapHeight() const;

    /// The run's glyphs in reading order. The text around the run decides how its ends join.
    std::vector<Glyph> Shape(std::u32string_view text, const Run& run) const;

    DistanceField Draw(uint32_t glyph) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace Inkvale
