#pragma once

#include "engine/base/Future.h"
#include "foundation/http/WebTransfer.h"

namespace Inkvale {

/// The answer to a download of one tab.
struct GoogleApiSheetResponce {
    bool IsSucceed() const { return result.responseCode == 200; }
    const std::string& SheetText() const { return result.body; }

    WebResult result;
};

/// Reads the designers' online spreadsheets, for the content import. The game itself never does.
class GoogleApiSheetAccess {
public:
    static bool IsLogsEnabled();
    static void SetLogsEnabled(bool value);
    static void AttemptLog(std::string_view log);

    /// A new access token; "" when the server refuses. Fails with JsonError when its answer is not JSON.
    static Future<std::string> RefreshToken(std::string refreshToken, std::string clientID, std::string clientSecret);
    static std::string ExportUrl(std::string_view googleSheedDocId, int gid);
    /// One tab as CSV text.
    static Future<GoogleApiSheetResponce> AccessGoogleSheet(std::string accessToken, std::string googleSheedDocId,
                                                            int gid);
};

}  // namespace Inkvale
