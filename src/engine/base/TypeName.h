#pragma once

#include <string>
#include <typeinfo>

namespace Inkvale {

/// A type's name for messages, without "Inkvale::" or a trailing "*". Never store it or look a type up by it.
std::string TypeName(const std::type_info& type);

}  // namespace Inkvale
