#pragma once

#include <string>
#include <typeindex>

namespace Inkvale {

/// Names types for messages. Nothing is ever stored or found under these names.
class TypeNameHelper {
public:
    /// "Inkvale.ContentDatabase<string, int>", or without `fullName` "ContentDatabase<string, int>".
    static std::string GetTypeDisplayName(std::type_index type, bool fullName = true);
};

}  // namespace Inkvale
