/*
 * Feeds cut, altered and oversized copies of sound inputs to the text parsers, the preference
 * store, the HTTP client and the token refresh. Damage makes the copies and Allowing lets one kind
 * of error pass, so an exception of another kind escapes and fails the test. The two network tests
 * give the fixture's server an answer before each request is sent. Many calls carry no
 * expectation: there the check is that the call returns at all.
 */
#include "engine/base/Random.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/http/EngineHttpClient.h"
#include "foundation/http/HttpFixture.h"
#include "foundation/math/Vector2i.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/sheets/GoogleApiSheetAccess.h"
#include "foundation/text/CSVReader.h"
#include "foundation/text/PathUtils.h"
#include "foundation/text/StringExtension.h"
#include "foundation/text/Version.h"

namespace Inkvale {
namespace {

using testing::StartsWith;

/// Every beginning of a sound sample, the sample with bytes changed at random, and huge and deeply nested texts.
std::vector<std::string> Damage(const std::string& sample, int mutations) {
    // Holds sample.size() + mutations + 4 texts in the end, a sum the token test counts on.
    std::vector<std::string> texts;
    // For "abc" this gives "", "a" and "ab". The whole sample is left out.
    for (std::size_t length = 0; length < sample.size(); ++length) texts.push_back(sample.substr(0, length));
    RandomGenerator random;
    const int size = static_cast<int>(sample.size());
    for (int i = 0; i < mutations; ++i) {
        // The reference stays good for this round only, since the next emplace_back may move the
        // strings.
        std::string& text = texts.emplace_back(sample);
        // Bytes are overwritten and never added, so the length stays that of the sample. Two
        // changes may hit one place or write the byte already there, so a text can come out
        // unchanged.
        for (int changes = random.Range(1, 6); changes > 0; --changes) {
            text[random.Range(0, size)] =
                random.Value() < 0.5f ? sample[random.Range(0, size)] : static_cast<char>(random.NextBits());
        }
    }
    // A number of 100,000 digits, arrays nested as deep, quotes without end and a row of empty
    // cells.
    for (const char filler : {'9', '[', '"', ','}) texts.push_back(std::string(100'000, filler));
    return texts;
}

/// A parser may refuse its input with this error, and with no other.
template <class Error>
void Allowing(const auto& parse) {
    // Returning normally is fine too, and the result is dropped. Errors derived from Error are
    // also let through.
    try {
        parse();
    } catch (const Error&) {
    }
}

using HostileInputTest = HttpFixture;

TEST_F(HostileInputTest, TextParsersGiveAnErrorOrADefault) {
    for (const char* sample :
         {"a,\",\"b\"\",c\r\n[@comment]\n,x,", "14.5.2147483647", "-1,234.5e3  7", "jar:a/b.c\\d.e"}) {
        for (const std::string& text : Damage(sample, 300)) {
            // Even the empty text, the first one Damage makes, must give a grid with something in
            // it.
            EXPECT_FALSE(CSVReader::SplitCsvGrid(text).empty());
            EXPECT_LE(StringExtension::GetShortNumberForm(text).size(), text.size());
            // What is left of a path has to be a beginning of it: the function may cut the end off
            // but change nothing before it.
            EXPECT_THAT(text, StartsWith(PathUtils::RemovePathExtension(text)));
            StringExtension::ParseFloat(text);
            Vector2i::Parse(text);
            Allowing<std::invalid_argument>([&] { Version{text}; });
        }
    }
}

TEST_F(HostileInputTest, DamagedStoredValuesGiveTheirDocumentedErrors) {
    using Prefs = CustomPreferenceStore;
    // One sample for each kind of value read below. The date is in the year 9999, but its offset
    // of -14:00 puts the instant at 10000-01-01T13:59:59 in UTC.
    for (const char* sample : {"-8584339996854775808", "9999-12-31T23:59:59.9999999-14:00", "FreeReward",
                               R"({"RewardedMain":[0,2,"None"],"RewardValue":5e1})"}) {
        for (const std::string& text : Damage(sample, 300)) {
            Prefs::SetString("key", text);
            Prefs::GetDouble("key");
            // A date that can be read must print as a text that can be read again, though not
            // necessarily as the same text.
            if (const auto date = DateTime::TryParse(text)) EXPECT_TRUE(DateTime::TryParse(date->ToString()));
            Allowing<std::invalid_argument>([] { Prefs::GetDateTime("key").ToString(); });
            Allowing<std::invalid_argument>([] { Prefs::GetEnumValue<RewardedVideoShowingAdsState>("key"); });
            Allowing<JsonError>([] { Prefs::GetObjectValue<AbTestRvSettings>("key"); });
        }
    }
}

TEST_F(HostileInputTest, ADamagedHttpAnswerEndsAndOneCutShortIsNeverASuccess) {
    const auto fetch = [&](const std::string& answer) {
        server.AnswerRaw(answer);
        return Await(EngineHttpClient().Get(server.Url())->SendAsync());
    };
    const std::string sound = "HTTP/1.1 200 OK\r\nETag: \"\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n";
    for (const std::string& answer : Damage(sound, 60)) {
        const HttpGetResponse response = fetch(answer);
        // A cut answer may pass only if the whole body "ok" arrived, as when just the closing
        // chunk is missing. Altered answers merely have to end.
        if (sound.starts_with(answer) && response.body != "ok") EXPECT_EQ(response.responseCode, -1) << answer;
    }

    std::string endlessHeaders = "HTTP/1.1 200 OK\r\n";
    while (endlessHeaders.size() < (1 << 20)) endlessHeaders += "Name: value\r\n";
    // Over a mebibyte of headers with no blank line to close them must end as a failure.
    EXPECT_EQ(fetch(endlessHeaders).responseCode, -1);
    // Without a Content-Length the body would run to the close of the connection, so its 65 MiB
    // are what makes this answer fail.
    EXPECT_EQ(fetch("HTTP/1.1 200 OK\r\n\r\n" + std::string(65 << 20, 'x')).responseCode, -1);
}

TEST_F(HostileInputTest, ADamagedTokenAnswerGivesNoTokenOrAnError) {
    // Sends the refresh to the loopback server, so it has to be set before the first call.
    setenv("INKVALE_SHEETS_TOKEN_HOST", server.Url().c_str(), 1);
    const std::string sound = R"({"token_type":"Bearer","access_token":"ya29.a0","expires_in":3599})";
    const auto refresh = [] { return Await(GoogleApiSheetAccess::RefreshToken("r", "c", "s")); };
    server.Answer(200, sound);
    EXPECT_EQ(refresh(), "ya29.a0");
    for (const std::string& answer : Damage(sound, 60)) {
        server.Answer(200, answer);
        Allowing<JsonError>(refresh);
    }
    // One sound answer, 66 beginnings, 60 altered texts and 4 fillers make 131 requests. A retry
    // or a token reused from an earlier call would change the sum.
    EXPECT_EQ(server.Requests().size(), 1u + sound.size() + 60 + 4);
}

}  // namespace
}  // namespace Inkvale
