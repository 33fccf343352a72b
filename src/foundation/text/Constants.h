/*
 * Names the colour and placeholder tags as compile-time strings. Nothing here parses or replaces a
 * tag, so a changed spelling must be matched by the texts that carry it.
 */
#pragma once

#include <string_view>

namespace Inkvale {

/// Tags that rich and localised texts carry.
struct Constants {
    /// "^C" and eight hexadecimal digits: red, green, blue, alpha.
    struct TextColorTags {
        static constexpr std::string_view GRAY = "^C666666FF";
        static constexpr std::string_view GREEN = "^C64B804FF";
        static constexpr std::string_view BLUE = "^C0EB0EAFF";
        static constexpr std::string_view YELLOW = "^CFFFF00FF";
        static constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
        // Differs from GREEN in colour as well as in alpha.
        static constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
        // The colour of GRAY with alpha AA, 170 of 255, so about two thirds opaque.
        static constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
        // BLUE at the same reduced alpha.
        static constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
        static constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
        static constexpr std::string_view WHITE = "^CFFFFFFFF";
    };

    /// Placeholders that the UI replaces.
    struct LocalizationTags {
        static constexpr std::string_view LINE = "%tag_line%";
        // Unlike a bare comma, this tag does not cut a field when CSVReader splits a row.
        static constexpr std::string_view COMMA = "%tag_comma%";
        static constexpr std::string_view USER = "%tag_user%";
        static constexpr std::string_view TARGET = "%tag_target%";
        static constexpr std::string_view TYPE = "%tag_type%";
        static constexpr std::string_view KEY = "%tag_key%";
        static constexpr std::string_view NUMBER = "%tag_number%";
        static constexpr std::string_view START_COLOR = "%tag_start_color%";
        static constexpr std::string_view END_COLOR = "%tag_end_color%";
    };
};

}  // namespace Inkvale
