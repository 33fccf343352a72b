/*
 * Checks the feedback text rules by tables of input and expected result: what may stand in the
 * field while typing, how blanks are collapsed, and how a finished name is cleaned or refused.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/menu/rateus/FeedbackValidator.h"

namespace Inkvale {

namespace {

TEST(FeedbackValidator, AcceptsWordsWithSingleBlanksWhileTyping) {
    // A single trailing blank passes, since another word may follow; a leading blank, a double
    // blank, a tab or non-ASCII bytes do not. The limit is 1000 characters inclusive.
    const std::pair<std::string, bool> cases[]{{"", true},
                                               {"more levels", true},
                                               {"a_1-b ", true},
                                               {" a", false},
                                               {"a  b", false},
                                               {"a  ", false},
                                               {"a!", false},
                                               {"a\tb", false},
                                               {"\xc3\xa9", false},
                                               {std::string(1000, 'a'), true},
                                               {std::string(1001, 'a'), false}};
    for (const auto& [text, isValid] : cases) EXPECT_EQ(FeedbackValidator::IsInputValid(text), isValid) << text;
}

TEST(FeedbackValidator, CollapsesEveryRunOfWhitespace) {
    EXPECT_EQ(FeedbackValidator::TryDeleteMultipleSpaces("a  b   c \t"), "a b c ");
    // No value means there was nothing to collapse; a lone tab is left as it is.
    EXPECT_EQ(FeedbackValidator::TryDeleteMultipleSpaces("a b\tc"), std::nullopt);
}

TEST(FeedbackValidator, CleansANameOrSaysWhatIsWrongWithIt) {
    using enum FeedbackValidator::Error;
    // "  a  b " is trimmed and collapsed to three characters and passes, while two are too few. On
    // an error the name stays empty.
    const std::tuple<std::string, FeedbackValidator::Error, std::string> cases[]{
        {"  a  b ", None, "a b"}, {"ab", TooShort, ""}, {"a!b", BadFormat, ""}, {"   ", IsEmpty, ""}};
    for (const auto& [text, error, name] : cases) {
        const FeedbackValidator::NameResult result = FeedbackValidator::TryGetName(text);
        EXPECT_EQ(result.error, error) << text;
        EXPECT_EQ(result.correctName, name) << text;
    }
}

}  // namespace

}  // namespace Inkvale
