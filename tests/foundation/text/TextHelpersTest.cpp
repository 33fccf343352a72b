/*
 * Checks the text helpers as plain functions, mostly with tables of an input and its expected
 * result. The tables concentrate on limits and malformed text, where a helper must return its
 * fallback, leave the text alone or throw. The CSV escaping is checked by a round trip over
 * generated texts instead of fixed examples.
 */
#include <gmock/gmock.h>

#include "foundation/text/CSVReader.h"
#include "foundation/text/PathUtils.h"
#include "foundation/text/StringExtension.h"
#include "foundation/text/TimeSpanExtension.h"
#include "foundation/text/Version.h"

namespace Inkvale {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;
using testing::ElementsAre;

// Digits are cut, not rounded: 1999 gives 1.9k, and 1050 gives 1.0, whose zero is dropped. From
// three digits before the unit on, no decimal is shown, so 123456 gives 123k. Millions are the
// largest unit, hence 12345M.
TEST(StringExtension, ShortensNumbersWithoutRoundingUp) {
    for (const auto& [text, expected] : Cases{{"999", "999"},
                                              {"1000", "1k"},
                                              {"1050", "1k"},
                                              {"1999", "1.9k"},
                                              {"12345", "12.3k"},
                                              {"123456", "123k"},
                                              {"1234567", "1.2M"},
                                              {"12345678901", "12345M"},
                                              {"-1234 of 20000 pts", "-1.2k of 20k pts"}}) {
        EXPECT_EQ(StringExtension::GetShortNumberForm(text), expected);
    }
}

TEST(StringExtension, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(StringExtension::ParseInt(" +12 ", -1), 12);
    // Each text must yield the fallback 7. The last is one above the largest 32-bit int, as 65536
    // below is one above the largest unsigned short.
    for (const char* text : {"", "1x", "1.5", "1,000", "+-1", "2147483648"}) {
        EXPECT_EQ(StringExtension::ParseInt(text, 7), 7) << text;
    }
    EXPECT_EQ(StringExtension::ParseUShort("65536", 3), 3);
    EXPECT_EQ(StringExtension::ParseFloat("1,234.5"), 1234.5f);
    // Floats accept a comma as a group separator before the decimal point, but not after it.
    EXPECT_EQ(StringExtension::ParseFloat("1.2,5", 9), 9);
}

TEST(StringExtension, CleansAndSearchesText) {
    EXPECT_EQ(StringExtension::PascalToSnakeCase("HTTPCode"), "h_t_t_p_code");
    // The line feed is the one control character kept here, and the two-byte letter must not be
    // mistaken for control characters.
    EXPECT_EQ(StringExtension::RemoveCharsControl("é\t\r\nb"), "é\nb");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("a-b-c", "-", "+"), "a-b+c");
    EXPECT_EQ(StringExtension::LastIndexOf("a-b-c", [](char c) { return c == '-'; }), 3);
    EXPECT_EQ(StringExtension::LastIndexOf("abc", [](char c) { return c == '-'; }), -1);
}

TEST(TimeSpanExtension, EachFormatFoldsOrDropsTheLargerUnits) {
    // One day, 2 hours, 5 minutes and 3 seconds. The timer string folds the hours into minutes, 2
    // * 60 + 5 = 125, but drops the day. The short time string folds the day into hours, 24 + 2 =
    // 26.
    const TimeSpan span(1, 2, 5, 3);
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "02:05:03");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "02:05");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "05:03");
    EXPECT_EQ(TimeSpanExtension::ToTimerString(span), "125:03");
    EXPECT_EQ(TimeSpanExtension::ToShortTimeString(span), "26:05:03");
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(-span), "00:00:00");
}

TEST(PathUtils, CutsOnlyTheLastComponent) {
    // A trailing separator does not count as an empty component, so "a/b/" loses b as well. With
    // no parent left the result is empty.
    for (const auto& [path, expected] : Cases{{"a/b/c", "a/b"}, {"a/b/", "a"}, {"/a", ""}, {"abc", ""}, {"", ""}}) {
        EXPECT_EQ(PathUtils::RemoveLastPathComponent(path), expected);
    }
    // A dot in a folder name, at the start of a name or at its end does not begin an extension.
    for (const auto& [path, expected] :
         Cases{{"Sounds/click.wav", "Sounds/click"}, {"v1.2/click", "v1.2/click"}, {".rc", ".rc"}, {"a.", "a."}}) {
        EXPECT_EQ(PathUtils::RemovePathExtension(path), expected);
    }
    EXPECT_EQ(PathUtils::ValidatePathSeparators("\\a//b\\c/"), "a/b/c");
}

TEST(PathUtils, AShellStringCannotBeBrokenOutOf) {
    EXPECT_EQ(PathUtils::ShellString(R"(a"; $(b) `c` \)"), R"("a\"; \$(b) \`c\` \\")");
}

TEST(CSVReader, SplitsRowsIntoFields) {
    EXPECT_THAT(CSVReader::SplitCsvLine("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(CSVReader::SplitCsvLine(",x\r"), ElementsAre("", "x\r"));
    // A comma at the very end opens no new field but stays in the last one.
    EXPECT_THAT(CSVReader::SplitCsvLine("a,b,"), ElementsAre("a", "b,"));

    // The grid is indexed by column, then by row. The row with the comment mark is left out, the
    // widest row sets three columns, and one spare column and one spare unset cell per column
    // follow.
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,b\nx [@comment]\nc,d,e");
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_THAT(grid[0], ElementsAre("a", "c", std::nullopt));
    EXPECT_THAT(grid[2], ElementsAre(std::nullopt, "e", std::nullopt));
}

TEST(CSVReader, EveryShortTextOfQuotesAndCommasSurvivesEscaping) {
    std::vector<std::string> texts{"a", ",", "\""};
    // The list grows while it is walked, in order of length. The loop stops at the first text of
    // six characters, by which time all 1092 texts of one to six characters are present.
    for (std::size_t i = 0; texts[i].size() < 6; ++i) {
        for (const char next : {'a', ',', '"'}) texts.push_back(texts[i] + next);
    }
    for (const std::string& text : texts) {
        ASSERT_THAT(CSVReader::SplitCsvLine("key," + CSVReader::GetJsonStringWithCsvFormat(text)),
                    ElementsAre("key", text));
    }
}

TEST(Version, ComparesByComponentAndRefusesOtherText) {
    // Components compare as numbers, so 9 comes before 10, and when one version is the beginning
    // of the other, the shorter is the lesser.
    EXPECT_LT(Version("9.10"), Version("10.2"));
    EXPECT_LT(Version("1.0"), Version("1.0.0"));
    for (const char* text : {"1", "1.2.3.4.5", "1.-2", "1.x", "1."}) {
        EXPECT_THROW(Version{text}, std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Inkvale
