#include "app/GameTest.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

/// Screens, pools and effects in a whole game: what one round leaves behind is reused by the next.
class RoundsTest : public GameTest {
protected:
    /// Without the sources of the sound players, which grow with the most sounds that overlap, up to 25 a player.
    Json Counts() {
        Json counts = Run("state").At("counts");
        int sources = 0;
        for (const Transform* player : SoundManager::Instance()->transform->Children()) {
            EXPECT_LE(player->Children().size(), 25) << player->Name();
            sources += static_cast<int>(player->Children().size());
        }
        counts["objects"] = counts.At("objects").AsInteger() - sources;
        return counts;
    }

    Json CountsAfterReplays(int rounds) {
        // Each win is counted and steps the outfit bar as it is decided: the rounds put both back, or a full bar
        // would bring the outfit's look in place of the next round's, and the count would open the events' entries.
        const int finished = CustomPreferenceStore::GetInt("unique_levels_countDraw");
        const int unique = CustomPreferenceStore::GetInt("unique_levels_count");
        for (int i = 0; i < rounds; ++i) {
            Run("level Draw draw_004\nsolve\nwait 6");
            CustomPreferenceStore::SetFloat("current_skin_progress", 0.0f);
            CustomPreferenceStore::SetInt("unique_levels_countDraw", finished);
            CustomPreferenceStore::SetInt("unique_levels_count", unique);
        }
        return Counts();
    }

    void GoToTheMenu() {
        Run("level Draw draw_004\npress PauseButton\nuntil screen Result\npress MenuButton\nuntil screen "
            "MainMenu\nwait 6");
    }

    /// Those out of their pools.
    static std::vector<std::string> EffectsOut() {
        std::vector<std::string> names;
        for (const EffectHandler* effect : Scene::Get().FindAll<EffectHandler>()) {
            if (!effect->InPool()) names.push_back(effect->Name());
        }
        return names;
    }
};

TEST_F(RoundsTest, ReplayingALevelKeepsTheCountsFlatAndLeavesNoEffectInTheMenu) {
    Boot("--pref main_drw_tutorial=1");
    Run("until state Playing");
    GoToTheMenu();
    // The menu's own shooter holds the effect under its finger.
    const std::vector<std::string> menuEffects = EffectsOut();
    EXPECT_THAT(menuEffects, testing::ElementsAre("FxGUIIngameFingerTrail"));

    const Json counts = CountsAfterReplays(5);
    EXPECT_EQ(CountsAfterReplays(15), counts);
    GoToTheMenu();
    EXPECT_EQ(EffectsOut(), menuEffects);
}

TEST_F(RoundsTest, AfterAWinTheMenusHudShowsExactlyTheStoredCoins) {
    Boot();
    Run("until state Playing\nsolve\nuntil state Playing\nsolve\nuntil screen Result\nwait 4\npress NextButton\n"
        "until screen MainMenu\nwait 2");
    const Json menu = Run("state");
    const double coins = menu.At("currencies").At("Simple").AsDouble();
    EXPECT_GT(coins, 0);
    EXPECT_THAT(menu.At("texts").AsArray(), testing::Contains(Json(FloatExtension::ToShortFormat(coins))));
}

TEST_F(RoundsTest, TouchesReachTheLevelOnlyUnderTheInLevelScreenOrTheTutorialsFinger) {
    Boot();
    Run("until state Playing\nwait 1");
    const auto gate = [this] {
        return std::pair(Run("state").At("screens").Dump(), Ui::UiScreenManager::IsTouchable());
    };
    EXPECT_EQ(gate(), std::pair(std::string(R"(["Ingame","TutorialFinger"])"), true));
    Run("press PauseButton\nuntil screen Result");
    EXPECT_EQ(gate(), std::pair(std::string(R"(["Ingame","TutorialFinger","Result"])"), false));
    EXPECT_EQ(Time::Scale(), 0);
    Run("press ResumeButton\nuntil state Playing\nwait 1");
    EXPECT_TRUE(Ui::UiScreenManager::IsTouchable());
    Run("solve\nuntil state Playing\nwait 1");
    EXPECT_EQ(gate(), std::pair(std::string(R"(["Ingame"])"), true));
}

TEST_F(RoundsTest, TheSettingsCoverTheMenuUntilTheyCloseAndRoundsOfThemLeaveNothingBehind) {
    Boot("--pref main_drw_tutorial=1");
    Run("until state Playing");
    GoToTheMenu();
    const Json menuButtons = Run("state").At("buttons");
    const auto round = [&] {
        EXPECT_EQ(Run("press SettingsButton\nuntil screen Settings\nstate").At("screens"),
                  Json::Parse(R"(["MainMenu", "Settings"])"));
        for (const char* button : {"PlayButton", "OutfitsButton", "SettingsButton"})
            EXPECT_NE(ErrorOf(fmt::format("press {}", button)), "") << button;
        const Json closed = Run("press CloseButton\nwait 1\nstate");
        EXPECT_EQ(closed.At("screens"), Json::Parse(R"(["MainMenu"])"));
        EXPECT_EQ(closed.At("buttons"), menuButtons);
    };
    // Subscriptions come and go with the menu's own rhythm, over about nine rounds; they must not grow.
    std::vector<Json> counts;
    for (int i = 0; i < 27; ++i) {
        round();
        counts.push_back(Counts());
    }
    const auto most = [&](std::size_t from) {
        std::int64_t found = 0;
        for (std::size_t i = from; i < from + 9; ++i)
            found = std::max(found, counts[i].At("subscriptions").AsInteger());
        return found;
    };
    EXPECT_LE(most(18), most(0));
    for (Json& each : counts) each.Take("subscriptions");
    EXPECT_EQ(counts.back(), counts.front());
}

}  // namespace

}  // namespace Inkvale
