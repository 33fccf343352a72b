/*
 * Demangles a type's name and strips the parts that only clutter a message.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Inkvale {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view noise : {"Inkvale::", "(anonymous namespace)::"}) {
        for (std::size_t at = 0; (at = name.find(noise, at)) != std::string::npos;) name.erase(at, noise.size());
    }
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace Inkvale
