/*
 * Collects the sheet settings from environment variables, with defaults for the two hosts only.
 */
#include "foundation/sheets/SheetEnvironment.h"

#include <cstdlib>

namespace Inkvale {

SheetEnvironment SheetEnvironment::Read() {
    const auto variable = [](const char* name, const char* fallback = "") {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset: an empty token host gives the default,
        // an empty client id stays "".
        return std::string(value && *value ? value : fallback);
    };
    return {.clientID = variable("INKVALE_SHEETS_CLIENT_ID"),
            .clientSecret = variable("INKVALE_SHEETS_CLIENT_SECRET"),
            .refreshToken = variable("INKVALE_SHEETS_REFRESH_TOKEN"),
            .documentId = variable("INKVALE_SHEETS_DOCUMENT_ID"),
            .tokenHost = variable("INKVALE_SHEETS_TOKEN_HOST", "https://accounts.google.com"),
            .documentHost = variable("INKVALE_SHEETS_DOCUMENT_HOST", "https://docs.google.com")};
}

}  // namespace Inkvale
