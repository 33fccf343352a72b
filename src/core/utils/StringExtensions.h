#pragma once

#include <vector>

#include "engine/text/Format.h"

namespace Inkvale {

/// Formatting of authored texts, whose placeholders may not match what the code passes.
class StringExtensions {
public:
    /// Replaces each plain "{n}". What does not fit the arguments is logged and left as written.
    static std::string SafeStringFormat(std::string text, const std::vector<FormatArgument>& args);
};

}  // namespace Inkvale
