/*
 * Checks how single numbers are written by specifier, then how placeholders in whole strings are
 * filled, escaped or left alone.
 */
#include <gmock/gmock.h>

#include "engine/text/Format.h"

namespace Inkvale {
namespace {

TEST(Format, WritesNumbersBySpecifier) {
    // Halves round away from zero, so 2.5 gives 3. Rounding works on the shortest decimal: the
    // float 2.675 lies just below that number, yet gives 2.68. What rounds to zero loses its minus
    // sign.
    const struct {
        FormatArgument value;
        const char* specifier;
        const char* expected;
    } cases[] = {
        {5.0f, "", "5"},         {0.1f, "", "0.1"},
        {-0.0f, "", "0"},        {INT64_MIN, "", "-9223372036854775808"},
        {7, "D2", "07"},         {-7, "D2", "-07"},
        {123, "D2", "123"},      {0, "D", "0"},
        {2.5f, "F0", "3"},       {9.96f, "F1", "10.0"},
        {-0.04f, "F1", "0.0"},   {2.675f, "F2", "2.68"},
        {3, "f3", "3.000"},      {10, "X2", "0A"},
        {-1, "x", "ffffffff"},   {1234567, "N0", "1,234,567"},
        {1.5f, "0.##", "1.5"},   {2.0f, "0.##", "2"},
        {0.126, "0.##", "0.13"}, {4, "00", "04"},
        {1.25f, "0.#K", "1.3K"}, {12345, "#,0", "12,345"},
        {NAN, "F1", "NaN"},      {0.1, "G17", "0.10000000000000001"},
    };
    for (const auto& [value, specifier, expected] : cases)
        EXPECT_EQ(FormatNumber(value, specifier), expected) << specifier;
}

TEST(Format, ReplacesPlaceholdersAndLeavesBrokenOnesAsWritten) {
    EXPECT_EQ(Format("{1}: {0:D2} {1} {2}", 3, "né", true), "né: 03 né True");
    // The width counts characters, not bytes: "né" takes three bytes but still gets two spaces.
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", "né"), "[  né|né  ]");
    EXPECT_EQ(Format("{{{0}}} {{0}}", 1), "{1} {0}");
    // Only argument 0 exists, so even the well-formed {1} stays.
    EXPECT_EQ(Format("{1} {x} {} {0,} {0", 1), "{1} {x} {} {0,} {0");
    // The escaped {1} does not count, and the repeated 2 is listed once.
    EXPECT_THAT(FormatIndices("{2:F1} {{1}} {0} {2}"), testing::ElementsAre(0, 2));
}

}  // namespace
}  // namespace Inkvale
