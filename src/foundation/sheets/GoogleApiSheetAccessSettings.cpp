/*
 * Runs the two steps of a sheet download separately and keeps their results in the asset.
 * RefreshToken has to succeed first, because accessToken starts out empty.
 */
#include "foundation/sheets/GoogleApiSheetAccessSettings.h"

#include "engine/base/Fields.h"
#include "foundation/sheets/GoogleApiSheetAccess.h"
#include "foundation/sheets/SheetEnvironment.h"

namespace Inkvale {

void GoogleApiSheetAccessSettings::Fields(FieldVisitor& visit) {
    visit("googleSheetGId", googleSheetGId);
}

Future<> GoogleApiSheetAccessSettings::RefreshToken() {
    const SheetEnvironment account = SheetEnvironment::Read();
    std::string token =
        co_await GoogleApiSheetAccess::RefreshToken(account.refreshToken, account.clientID, account.clientSecret);
    // An exception from the call above also skips this assignment, so the earlier token stays.
    if (!token.empty()) accessToken = std::move(token);
}

Future<> GoogleApiSheetAccessSettings::AccessGoogleSheet() {
    // Read again on each call, so the document id is the current one.
    const SheetEnvironment account = SheetEnvironment::Read();
    const auto response =
        co_await GoogleApiSheetAccess::AccessGoogleSheet(accessToken, account.documentId, googleSheetGId);
    if (response.IsSucceed()) googleSheetOutput = response.SheetText();
}

}  // namespace Inkvale
