/*
 * Trades a refresh token for an access token and downloads one spreadsheet tab as CSV with it. The
 * caller carries the token from RefreshToken to AccessGoogleSheet; nothing but the logging switch
 * is kept between calls. Hosts come from SheetEnvironment, and both requests go through
 * SimpleRequest.
 */
#include "foundation/sheets/GoogleApiSheetAccess.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/sheets/SheetEnvironment.h"
#include "foundation/sheets/SimpleRequest.h"

namespace Inkvale {

namespace {

// The finished URL contains the refresh token and the client secret, so it must stay out of the
// logs.
constexpr std::string_view RefreshTokenUrlFormat =
    "{0}?grant_type=refresh_token&refresh_token={1}&client_id={2}&client_secret={3}";
constexpr std::string_view AccessTokenPath = "/o/oauth2/token";
constexpr std::string_view UrlGoogleCsvExportFormat = "/spreadsheets/d/{0}/export?format=csv&gid={1}";

// One flag for the whole class, off until SetLogsEnabled turns it on.
struct Logging {
    bool isEnabled = false;
};

// Gives "" when the field is absent or no string: {"access_token":"abc"} yields abc,
// {"access_token":5} yields "".
std::string TokenOf(const std::string& body) {
    Json answer;
    try {
        answer = Json::Parse(body);
    } catch (const JsonError&) {
        // The parser's own message quotes the text, and with it perhaps the token.
        throw JsonError("The token server's answer is not JSON");
    }
    const Json* token = answer.Find("access_token");
    return token && token->IsString() ? token->AsString() : "";
}

}  // namespace

bool GoogleApiSheetAccess::IsLogsEnabled() {
    return ClassWide<Logging>().isEnabled;
}

void GoogleApiSheetAccess::SetLogsEnabled(bool value) {
    ClassWide<Logging>().isEnabled = value;
}

void GoogleApiSheetAccess::AttemptLog(std::string_view log) {
    if (IsLogsEnabled()) Log::Write(LogLevel::Info, log);
}

Future<std::string> GoogleApiSheetAccess::RefreshToken(std::string refreshToken, std::string clientID,
                                                       std::string clientSecret) {
    const std::string url = fmt::format(
        RefreshTokenUrlFormat, SheetEnvironment::Read().tokenHost.append(AccessTokenPath),
        WebTransfer::Escape(refreshToken), WebTransfer::Escape(clientID), WebTransfer::Escape(clientSecret));
    const WebResult result = co_await SimpleRequest().SendRequest(url, "POST");
    AttemptLog(fmt::format("RefreshToken response code:{0}", result.responseCode));
    // The body of a refusal is not parsed, so a JsonError can arise only from an Ok answer.
    if (result.responseCode != HttpResponseCode::Ok) co_return "";

    std::string token = TokenOf(result.body);
    if (!token.empty()) AttemptLog("<color=green>Access token received successfully:</color>\n");
    co_return token;
}

std::string GoogleApiSheetAccess::ExportUrl(std::string_view googleSheedDocId, int gid) {
    // With the id abc and the gid 7, the part after the host is
    // /spreadsheets/d/abc/export?format=csv&gid=7.
    return SheetEnvironment::Read().documentHost +
           fmt::format(UrlGoogleCsvExportFormat, WebTransfer::Escape(googleSheedDocId), gid);
}

Future<GoogleApiSheetResponce> GoogleApiSheetAccess::AccessGoogleSheet(std::string accessToken,
                                                                       std::string googleSheedDocId, int gid) {
    const std::string url = ExportUrl(googleSheedDocId, gid);
    HttpHeaders headers;
    // The token travels in a header, which keeps it out of the URL.
    headers.Set("Authorization", "Bearer " + accessToken);
    SimpleRequest request;
    request.SetupHeaders(std::move(headers));

    GoogleApiSheetResponce response;
    response.result = co_await request.SendRequest(url, "GET");
    const WebResult& result = response.result;
    AttemptLog(fmt::format("Access response code: {0}", result.responseCode));
    if (response.IsSucceed()) {
        AttemptLog(fmt::format("<color=green>Accessed spreadsheet received successfully:</color>\ngid={0}", gid));
    } else {
        // Written even when the logging switch is off. A transfer without an error text is
        // described by its code, as in "HTTP 404". The caller still gets the response and must ask
        // IsSucceed.
        Log::Error("Accessed spreadsheet error occurred: {} gid={}",
                   result.error.empty() ? fmt::format("HTTP {}", result.responseCode) : result.error, gid);
    }
    co_return response;
}

}  // namespace Inkvale
