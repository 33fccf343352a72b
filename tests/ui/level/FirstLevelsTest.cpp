#include "core/player/PlayerData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "ui/level/LevelScreensTest.h"

namespace Inkvale {
namespace {

constexpr ScreenType result = ScreenType::Result;

/// A new player's levels, as they follow one another from the menu through the real screens.
class FirstLevelsTest : public LevelScreensTest {
protected:
    void PlayNextLevel() {
        Run("until screen MainMenu\npress PlayButton\nuntil state Playing");
        for (int sublevel = 0; sublevel < 5 && !IsOpen(result) && !IsOpen(ScreenType::ShopResult); ++sublevel)
            Run("solve\nwait 2.5");
    }
    static IPlayerStatisticService& Player() { return *GameServices::Instance()->PlayerStatisticService(); }
    static int Finished() {
        return GameServices::Instance()->CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw);
    }
    static float Coins() { return Player().CurrencyData()->GetEarnedCurrency(CurrencyType::Simple); }
    /// The amount on the label of that name that is seen, such as "+25": only small amounts are read here.
    static int Shown(ScreenType type, std::string_view label) {
        const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(type);
        for (const UiText* text : screen->GetComponentsInChildren<UiText>()) {
            if (!text->sceneObject->Path().ends_with(fmt::format("/{}", label))) continue;
            std::string amount = text->Text();
            std::erase(amount, '+');
            return std::stoi(amount);
        }
        throw std::invalid_argument(fmt::format("no label \"{}\" is seen", label));
    }
};

TEST_F(FirstLevelsTest, AWinShowsItsNumberAGrowingBarAndItsCoinsAndEitherWayOnPaysThem) {
    // The third level is followed by the chest lottery, which is not what this looks at.
    Boot("--pref current_skin_progress=0.1 --ab isRouletteResultProposalEnabled=false");
    Run("advance 2");
    for (const char* way : {"NextButton", "MultiplyButton"}) {
        SCOPED_TRACE(way);
        // The level is paid as its win is decided: the result and its ways on only show it, and the video adds.
        const float balance = Coins();
        PlayNextLevel();
        Run("until screen Result");
        const int level = Finished() + 1;
        EXPECT_EQ(Widget<UiText>(result, "CompleteHeader/Level/Number").Text(), std::to_string(level));
        ASSERT_TRUE(IsSeen(result, "SkinBar"));
        const float before = Widget<Image>(result, "SkinBar/Fill").fillAmount;
        Run("wait 1.6");
        EXPECT_GT(Widget<Image>(result, "SkinBar/Fill").fillAmount, before);
        const int earned = Shown(result, "Earned/Amount");
        EXPECT_GT(earned, 0);

        EXPECT_EQ(Coins(), balance + earned);
        Run(fmt::format("press {}\nuntil screen MainMenu\nwait 1", way));
        EXPECT_EQ(Coins(), balance + (way == std::string_view("NextButton") ? earned : 3 * earned));
        EXPECT_EQ(Finished(), level);
        EXPECT_EQ(Shown(ScreenType::MainMenu, "Coins/Label"), static_cast<int>(Coins()));
        // After the third level the menu opens the spin-off event's preview, whose only way on is its map.
        if (level == 3)
            Run("until screen BoltreachPreview\npress PlayButton\nuntil screen BoltreachMap\npress BackButton\nuntil "
                "screen MainMenu\nwait 1");
    }
}

TEST_F(FirstLevelsTest, TheShopAfterTheEighthLevelSellsAnOutfitFliesCoinsHomeAndEndsInTheResult) {
    Boot();
    Run("advance 3");
    Run(LeaveSpinOffMap);
    Run("advance 4");
    PlayNextLevel();
    Run("until screen ShopResult");
    EXPECT_FALSE(IsOpen(result));
    const float balance = Coins();
    const int price = Shown(ScreenType::ShopResult, "BuyButton/Body/Row/Label");
    Run("press BuyButton\nwait 2");
    EXPECT_EQ(Coins(), balance - static_cast<float>(price));

    // One video offer is an outfit and the other an amount, in either order.
    const ShooterSkinType skin = Player().PlayerData()->CurrentSkin();
    Run("press WatchButton\nwait 9\npress WatchButton\nwait 9");
    EXPECT_NE(Player().PlayerData()->CurrentSkin(), skin);
    EXPECT_GT(Coins(), balance - static_cast<float>(price));
    EXPECT_EQ(Shown(ScreenType::ShopResult, "Coins/Label"), static_cast<int>(Coins()));

    // The first skulls lift the player up the league's board, which opens on the way; then the menu opens the
    // mansion at eight finished levels.
    Run("press NextButton\nuntil screen Result\npress NextButton\nuntil screen LeagueLeaderBoard\nwait 2\n"
        "press LeagueLeaderBoard/CloseButton\nuntil screen Mansion\npress BackButton\nuntil screen MainMenu");
    EXPECT_EQ(Finished(), 8);
}

}  // namespace
}  // namespace Inkvale
