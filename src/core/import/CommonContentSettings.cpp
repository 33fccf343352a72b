/*
 * Keeps the one shared settings object and trades the credentials of the environment for an access
 * token, which it stores for later sheet requests.
 */
#include "core/import/CommonContentSettings.h"

#include "engine/base/ClassWide.h"
#include "foundation/sheets/GoogleApiSheetAccess.h"

namespace Inkvale {

CommonContentSettings& CommonContentSettings::Instance() {
    return ClassWide<CommonContentSettings>();
}

Future<std::string> CommonContentSettings::RefreshGoogleToken() {
    const SheetEnvironment credentials = SheetEnvironment::Read();
    const std::string token = co_await GoogleApiSheetAccess::RefreshToken(
        credentials.refreshToken, credentials.clientID, credentials.clientSecret);
    // Checked before the assignment, so an empty answer can't replace the token held so far.
    if (token.empty()) throw std::runtime_error("No access token was granted; check the INKVALE_SHEETS_* variables");
    co_return accessToken = token;
}

}  // namespace Inkvale
