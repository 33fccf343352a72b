/*
 * Turns a std::type_index into a readable name: the mangled name is demangled, std::string is
 * shortened, a table of replacements is applied in order, and qualifiers are cut off on request.
 */
#include "foundation/ioc/TypeNameHelper.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

#include <cxxabi.h>

#include "foundation/text/StringExtension.h"

namespace Inkvale {
namespace {

std::string Demangle(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // The demangler returns null when it fails, and the raw name stands in. The text is copied
    // into the returned string before the buffer is freed.
    return name ? name.get() : type.name();
}

std::string WithoutQualifiers(std::string_view name) {
    std::string result;
    for (const char c : name) {
        // A separator drops what was gathered since the last '<', ',' or space, so type arguments
        // are shortened too: "A.B<C.D, E.F>" becomes "B<D, F>". Where none of these came before,
        // npos + 1 is 0 and the whole result is cleared.
        if (c == '.' || c == '+') {
            result.erase(result.find_last_of("<, ") + 1);
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string TypeNameHelper::GetTypeDisplayName(std::type_index type, bool fullName) {
    // In this order: a longer spelling goes before one that it contains.
    constexpr std::pair<std::string_view, std::string_view> Spellings[] = {{"(anonymous namespace)::", ""},
                                                                           {"unsigned char", "byte"},
                                                                           {"signed char", "sbyte"},
                                                                           {"unsigned short", "ushort"},
                                                                           {"unsigned int", "uint"},
                                                                           {"unsigned long", "ulong"},
                                                                           {" >", ">"},
                                                                           {" [", "["},
                                                                           {">::", ">+"},
                                                                           {"::", "."}};

    // std::string goes first, since the table would alter the "::" in its full spelling and it
    // would no longer match.
    std::string name = StringExtension::Replace(Demangle(type), Demangle(typeid(std::string)), "string");
    for (const auto& [compilers, ours] : Spellings) name = StringExtension::Replace(name, compilers, ours);
    return fullName ? name : WithoutQualifiers(name);
}

}  // namespace Inkvale
