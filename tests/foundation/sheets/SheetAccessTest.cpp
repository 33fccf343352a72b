/*
 * Runs the token refresh and the sheet download against an HTTP fixture that gives prepared
 * answers in turn, then compares the requests it received and the values left in the settings. The
 * fixture class points both service hosts at that server and supplies made-up credentials through
 * environment variables. Its destructor closes each test with a search of the log for those
 * credentials.
 */
#include "engine/base/Json.h"
#include "foundation/http/HttpFixture.h"
#include "foundation/sheets/GoogleApiSheetAccess.h"
#include "foundation/sheets/GoogleApiSheetAccessSettings.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SheetAccessTest : public HttpFixture {
protected:
    SheetAccessTest() {
        setenv("INKVALE_SHEETS_TOKEN_HOST", server.Url().c_str(), 1);
        setenv("INKVALE_SHEETS_DOCUMENT_HOST", server.Url().c_str(), 1);
        // The slash here, the ampersand in the client secret and the slash in the document id must
        // arrive percent-encoded, or they would change the query or the path of the request.
        setenv("INKVALE_SHEETS_REFRESH_TOKEN", "1/secret", 1);
        setenv("INKVALE_SHEETS_CLIENT_ID", "id", 1);
        setenv("INKVALE_SHEETS_CLIENT_SECRET", "secret&x", 1);
        setenv("INKVALE_SHEETS_DOCUMENT_ID", "../secret", 1);
        GoogleApiSheetAccess::SetLogsEnabled(true);
        settings.googleSheetGId = 7;
    }
    // The served token and the credentials, apart from the client id, contain this word, so one
    // search covers them while logging is on.
    ~SheetAccessTest() override { EXPECT_EQ(TimesLogged("secret"), 0); }

    GoogleApiSheetAccessSettings settings;
};

TEST_F(SheetAccessTest, RefreshesATokenAndDownloadsATab) {
    server.Answer(200, R"({"access_token": "secret-token"})");
    server.Answer(200, "a,b\n1,2");
    Await(settings.RefreshToken());
    Await(settings.AccessGoogleSheet());
    EXPECT_EQ(settings.googleSheetOutput, "a,b\n1,2");
    EXPECT_THAT(
        server.Requests(),
        ElementsAre(
            StartsWith(
                "POST "
                "/o/oauth2/"
                "token?grant_type=refresh_token&refresh_token=1%2Fsecret&client_id=id&client_secret=secret%26x "),
            AllOf(StartsWith("GET /spreadsheets/d/..%2Fsecret/export?format=csv&gid=7 "),
                  HasSubstr("Authorization: Bearer secret-token"))));
}

TEST_F(SheetAccessTest, AFailedStepKeepsWhatWasFetchedBefore) {
    settings.accessToken = "token";
    settings.googleSheetOutput = "table";
    // The body holds a well-formed token, so a refresh that ignored the status would overwrite the
    // old one.
    server.Answer(400, R"({"access_token": "ignored"})");
    server.Answer(200, R"({"access_token": "secret)");
    server.Answer(403, "<html>");
    Await(settings.RefreshToken());
    settings.RefreshToken().Forget();
    // The cut-off JSON surfaces as a fault of the forgotten refresh. Waiting for it here also
    // keeps the 403 for the download.
    RunUntil([&] { return !TakeFaults().empty(); });
    Await(settings.AccessGoogleSheet());
    EXPECT_EQ(settings.accessToken, "token");
    EXPECT_EQ(settings.googleSheetOutput, "table");
    EXPECT_EQ(TimesLogged("error occurred: HTTP 403 gid=7"), 1);
}

}  // namespace
}  // namespace Inkvale
