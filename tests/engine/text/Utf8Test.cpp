/*
 * Checks UTF-8 conversion both ways for characters of one to four bytes, and the replacement of
 * each undecodable byte.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace Inkvale {
namespace {

TEST(Utf8, RoundTripsEveryLength) {
    EXPECT_EQ(Utf8::Decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    EXPECT_EQ(Utf8::Length("aé€😀"), 4u);
}

TEST(Utf8, ReplacesBadBytesAndKeepsWhatFollows) {
    EXPECT_EQ(Utf8::Decode("\x80z"), U"\uFFFDz");
    // Only the lone lead byte is replaced. The z also ends the hex escape, which a letter from a
    // to f would extend.
    EXPECT_EQ(Utf8::Decode("\xC3z"), U"\uFFFDz");
    EXPECT_EQ(Utf8::Decode("\xC0\xAFz"), U"\uFFFD\uFFFDz") << "overlong";
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
    EXPECT_EQ(Utf8::Decode("z\xE2\x82"), U"z\uFFFD\uFFFD") << "cut short";
}

}  // namespace
}  // namespace Inkvale
