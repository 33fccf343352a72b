#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace Inkvale {

/// Checks what the player types. Allowed are ASCII letters and digits, "-" and "_", with single blanks between words.
class FeedbackValidator {
public:
    INKVALE_MEMBER_ENUM(Error, None = 0, TooShort = 1, IsEmpty = 2, BadFormat = 3);

    struct NameResult {
        Error error = Error::None;
        /// Empty on an error.
        std::string correctName;
    };

    static constexpr std::size_t MaxInputLength = 1000;
    static constexpr std::size_t MinNameLength = 3;

    /// For a text that is still being typed, so it may be empty or end in a blank.
    static bool IsInputValid(std::string_view inputText);
    /// Each run of two or more whitespace characters becomes one blank. Nothing when there is no such run.
    static std::optional<std::string> TryDeleteMultipleSpaces(std::string_view inputText);
    static NameResult TryGetName(std::string_view inputText);
};

}  // namespace Inkvale
