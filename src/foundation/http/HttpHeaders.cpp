/*
 * Finds header fields by a linear scan that ignores case, so that a name is held once however it
 * is spelled.
 */
#include "foundation/http/HttpHeaders.h"

#include <algorithm>

#include "foundation/text/StringExtension.h"

namespace Inkvale {
namespace {

// Captures a view of the name, so the predicate must not outlive the caller's text.
auto Named(std::string_view name) {
    return [name](const auto& field) { return StringExtension::EqualsIgnoringCase(field.first, name); };
}

}  // namespace

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    const auto found = std::ranges::find_if(fields, Named(name));
    if (found == fields.end()) return std::nullopt;
    return found->second;
}

// Replacing keeps the field's place and its first spelling: "etag" set after "ETag" changes the
// value alone.
void HttpHeaders::Set(std::string_view name, std::string value) {
    if (const auto found = std::ranges::find_if(fields, Named(name)); found != fields.end()) {
        found->second = std::move(value);
    } else {
        fields.emplace_back(name, std::move(value));
    }
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(fields, Named(name));
}

}  // namespace Inkvale
