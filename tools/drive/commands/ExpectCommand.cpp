/*
 * Checks a value in the previous answer against a wanted one. The first word is a JSON Pointer
 * that Follow walks down from the root, and the rest of the line is the value that Holds compares;
 * a missing path or a mismatch raises.
 */
#include "drive/Driver.h"
#include "drive/commands/Commands.h"

namespace Inkvale {
namespace {

// Undoes the pointer's escapes, ~1 for / and ~0 for ~. The search goes on behind each replacement,
// so "~01" becomes "~1" and not "/".
std::string Unescaped(std::string token) {
    for (std::size_t at = token.find('~'); at != std::string::npos; at = token.find('~', at + 1)) {
        token.replace(at, 2, token.compare(at, 2, "~1") == 0 ? "/" : "~");
    }
    return token;
}

// In an array the token must be an index: one past the end gives null, and one that is no number
// raises.
const Json* Child(const Json& parent, const std::string& token) {
    if (!parent.IsArray()) return parent.Find(token);
    const std::size_t index = ParseInteger(token, 0, std::numeric_limits<int>::max());
    return index < parent.AsArray().size() ? &parent.AsArray()[index] : nullptr;
}

const Json& Follow(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw std::invalid_argument(fmt::format("\"{}\" does not start with /", pointer));
    const Json* value = &root;
    // For "/level/ammo" the first round takes "level" with end at 6, the second "ammo" with end at
    // 11.
    for (std::size_t at = 0; at < pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', at + 1), pointer.size());
        value = Child(*value, Unescaped(pointer.substr(at + 1, end - at - 1)));
        if (!value) throw std::runtime_error(fmt::format("the previous answer has no {}", pointer.substr(0, end)));
        at = end;
    }
    return *value;
}

/// A list also holds each of its elements, and an object each selection of its members.
bool Holds(const Json& actual, const Json& wanted) {
    if (actual.IsArray() && !wanted.IsArray()) {
        // One element must hold everything wanted: [{"a":1},{"b":2}] does not hold {"a":1,"b":2}.
        return std::ranges::any_of(actual.AsArray(), [&](const Json& element) { return Holds(element, wanted); });
    }
    // An empty object is left to the plain comparison; all_of over no members would let it match
    // anything.
    if (wanted.IsObject() && !wanted.AsObject().empty()) {
        return std::ranges::all_of(wanted.AsObject(), [&](const Json::Member& member) {
            const Json* found = actual.Find(member.name);
            return found && Holds(*found, member.value);
        });
    }
    return actual == wanted;
}

}  // namespace

void AddExpectCommand(Driver& driver) {
    driver.Add("expect", [&driver](Words& words) {
        const std::string pointer = words.Word();
        const Json wanted = words.Value();
        const Json& actual = Follow(driver.PreviousAnswer(), pointer);
        if (Holds(actual, wanted)) return Json();
        throw std::runtime_error(fmt::format("{} is {}, not {}", pointer, actual.Dump(), wanted.Dump()));
    });
}

}  // namespace Inkvale
