#pragma once

#include <string>

namespace Inkvale {

/// The designers' credentials and the addresses they are used at. They come from INKVALE_SHEETS_* variables of the
/// environment, never from content, and must not be logged.
struct SheetEnvironment {
    static SheetEnvironment Read();

    std::string clientID;
    std::string clientSecret;
    std::string refreshToken;
    std::string documentId;
    std::string tokenHost;
    std::string documentHost;
};

}  // namespace Inkvale
