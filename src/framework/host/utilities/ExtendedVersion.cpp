/*
 * Builds versions from numbers or from text, and turns them back into text or a hash. Each part is
 * stored as a number with its text, and comparison goes through the parts in order, number before
 * text. A version that is only the beginning of another is the smaller one: 1.2 comes before
 * 1.2.0.
 */
#include "framework/host/utilities/ExtendedVersion.h"

#include "foundation/text/StringExtension.h"

namespace Inkvale::Framework {

namespace {

[[noreturn]] void RefuseNegative(std::string_view part, std::string_view parameter) {
    throw std::out_of_range(
        fmt::format("Negative version numbers like {} are not allowed! Parameter name: {}", part, parameter));
}

}  // namespace

ExtendedVersion::ExtendedVersion(const std::vector<int>& versionNumbers) {
    if (versionNumbers.empty()) throw std::invalid_argument("At least one version number must be specified!");
    for (const int number : versionNumbers) {
        if (number < 0) RefuseNegative(std::to_string(number), "versionNumbers");
        parts.emplace_back(number, std::to_string(number));
    }
}

ExtendedVersion::ExtendedVersion(std::string_view version) {
    // Trimming serves only this check for blank input; the split below works on the text as given.
    if (StringExtension::Trim(version).empty()) throw std::invalid_argument("Empty version string is not allowed!");
    for (const std::string_view part : StringExtension::Split(version, ".")) {
        const auto number = StringExtension::TryParse<int>(part);
        if (!number) throw std::invalid_argument(fmt::format("Can't parse version {}!", part));
        if (*number < 0) RefuseNegative(part, "subversion");
        // Keeps the text as written: "1.02" becomes (1, "1") and (2, "02"), so ToString gives back
        // "1.02".
        parts.emplace_back(*number, part);
    }
}

std::string ExtendedVersion::ToString() const {
    std::string joined;
    for (const auto& [number, text] : parts) joined += (joined.empty() ? "" : ".") + text;
    return joined;
}

ExtendedVersion ExtendedVersion::Clone() const {
    ExtendedVersion clone = *this;
    // Rewriting the texts drops leading zeros, so the clone of 1.02 does not equal its source.
    for (auto& [number, text] : clone.parts) text = std::to_string(number);
    return clone;
}

std::uint32_t ExtendedVersion::GetHashCode() const {
    std::uint32_t sum = 0;
    // Equal versions have equal texts and so equal sums; unsigned overflow just wraps. The order
    // of the parts does not count, so 1.2 and 2.1 share a hash.
    for (const auto& [number, text] : parts) sum += static_cast<std::uint32_t>(std::hash<std::string>()(text));
    return sum;
}

}  // namespace Inkvale::Framework
