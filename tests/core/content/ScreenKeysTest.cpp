/*
 * Checks the registry that gives screens keys beyond those of the ScreenType enum, found by name
 * or by number. The tests count rows and expect particular keys, so each needs the registry to be
 * empty when it starts.
 */
#include <gmock/gmock.h>

#include "core/content/ScreenKeys.h"

namespace Inkvale {
namespace {

TEST(ScreenKeysTest, ARegisteredScreenGetsAKeyAboveTheMembersWhichItsNameAndItsNumberBothFind) {
    const ScreenType first = ScreenKeys::Add("TestFirstScreen", "templates/test/First");
    const ScreenType second = ScreenKeys::Add("TestSecondScreen", "templates/test/Second");
    EXPECT_EQ(static_cast<int>(first), ScreenKeys::First);
    EXPECT_EQ(static_cast<int>(second), ScreenKeys::First + 1);
    // The key is a valid ScreenType value with no enumerator behind it, so the enum's own
    // description does not know it.
    EXPECT_FALSE(DescribeEnum(ScreenType{}).IsDefined(static_cast<int>(second)));

    EXPECT_EQ(ScreenKeys::Name(second), "TestSecondScreen");
    EXPECT_EQ(ScreenKeys::Parse("TestSecondScreen"), second);
    // The number is the key as text, First + 1, which puts First at 1000.
    EXPECT_EQ(ScreenKeys::Parse("1001"), second);
    // The members are as they were.
    EXPECT_EQ(ScreenKeys::Name(ScreenType::MainMenu), "MainMenu");
    EXPECT_EQ(ScreenKeys::Parse("MainMenu"), ScreenType::MainMenu);
    EXPECT_EQ(ScreenKeys::Parse("NoSuchScreen"), std::nullopt);
}

TEST(ScreenKeysTest, RegisteringANameAgainKeepsItsKeyAndTakesTheNewTemplate) {
    const ScreenType type = ScreenKeys::Add("TestScreen", "templates/test/Old");
    EXPECT_EQ(ScreenKeys::Add("TestScreen", "templates/test/New"), type);
    // The second call changes the row in place and adds none.
    ASSERT_EQ(ScreenKeys::Rows().size(), 1u);
    EXPECT_EQ(ScreenKeys::Rows().front().templatePath, "templates/test/New");
}

TEST(ScreenKeysTest, AKeyNeedsANameOfItsOwnAndATemplate) {
    // The name of an enum member is taken, since a lookup by name could not tell the two apart. A
    // refused call leaves no row behind.
    EXPECT_THROW(ScreenKeys::Add("MainMenu", "templates/test/Menu"), std::invalid_argument);
    EXPECT_THROW(ScreenKeys::Add("", "templates/test/Nameless"), std::invalid_argument);
    EXPECT_THROW(ScreenKeys::Add("TestScreen", ""), std::invalid_argument);
    EXPECT_TRUE(ScreenKeys::Rows().empty());
}

}  // namespace
}  // namespace Inkvale
