#pragma once

#include <map>
#include <string>
#include <vector>

namespace Inkvale {

/// An element of an art file as it was written.
struct SvgElement {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    /// Refuses malformed XML, naming the file.
    static SvgElement Parse(std::string_view file, std::string_view xml);

    /// Empty when absent.
    std::string_view Attribute(std::string_view key) const;

    std::string name;
    Attributes attributes;
    std::vector<SvgElement> children;
    std::string text;
    int line = 0;
};

/// Splits at blanks and commas.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace Inkvale
