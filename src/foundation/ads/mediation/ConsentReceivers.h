#pragma once

#include <string_view>

namespace Inkvale {

/// The closed list of those that the settings can name to be told of the player's consent.
class ConsentReceivers {
public:
    using SetUserConsent = void (*)(bool hasConsent);

    /// Null for an unknown name.
    static SetUserConsent Find(std::string_view name);
};

}  // namespace Inkvale
