/*
 * Checks how LevelFinishRoutes turns the answers of its registered routes into one decision: the
 * way home, the screen to show and the route that holds that screen. Scripted routes log each
 * question, and the callbacks they hand out log when they run, so questions and effects can be
 * told apart. Decide asks in three rounds, home, screen and hold, each going through the routes by
 * ascending priority. Running the decided screen is left to the caller.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/finishers/LevelFinishRoutes.h"

namespace Inkvale {
namespace {

/// A route that writes down every question it is asked, and answers as it was told.
class ScriptedRoute final : public ILevelFinishRoute {
public:
    struct Answers {
        bool hasHome = false;
        bool isDue = false;
        bool holds = false;
    };

    ScriptedRoute(std::string name, Answers answers, std::vector<std::string>& log)
        : name(std::move(name)), answers(answers), log(log) {}

    Callback<> FindHome() override {
        log.push_back(name + " home");
        if (!answers.hasHome) return {};
        // Copies the name, so the callback does not need the route to live on; the log is the
        // fixture's and must outlive it.
        return [&log = log, name = name] { log.push_back("home of " + name); };
    }
    Callback<> FindScreen(const Callback<>& home) override {
        log.push_back(name + " screen");
        if (!answers.isDue) return {};
        // The home is captured when the screen is found, so it has to be settled before any screen
        // is asked for.
        return [&log = log, name = name, home] {
            log.push_back("screen of " + name);
            home();
        };
    }
    bool ShouldHoldScreen() override {
        log.push_back(name + " hold");
        return answers.holds;
    }
    std::optional<std::pair<GameMode, int>> FindNextSublevel() override {
        if (!answers.hasHome) return std::nullopt;
        // The length of the name serves as the sublevel's index, which tells the routes apart:
        // "map" answers 3 and "second map" 10.
        return std::pair{GameMode::BoltreachLegacySniper, static_cast<int>(name.size())};
    }
    void HoldScreen(Callback<> screen) override {
        log.push_back(name + " holds");
        held = std::move(screen);
    }

    std::string name;
    Answers answers;
    std::vector<std::string>& log;
    Callback<> held;
};

class LevelFinishRoutesTest : public testing::Test {
protected:
    std::shared_ptr<ScriptedRoute> Add(int priority, const std::string& name, ScriptedRoute::Answers answers) {
        auto route = std::make_shared<ScriptedRoute>(name, answers, log);
        LevelFinishRoutes::Add(priority, route);
        return route;
    }

    std::vector<std::string> log;
};

TEST_F(LevelFinishRoutesTest, EveryRouteHearsEachQuestionInTheOrderOfPrioritiesAndTheFirstDueScreenWins) {
    Add(300, "mansion", {.isDue = true});
    Add(100, "board", {});
    Add(200, "season", {.isDue = true});

    const LevelFinishRoutes::Decision decision = LevelFinishRoutes::Decide();
    // Nobody is skipped once an answer is found: the mansion is still asked for its screen after
    // the season has offered one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"board home", "season home", "mansion home", "board screen", "season screen",
                                        "mansion screen", "board hold", "season hold", "mansion hold"}));
    EXPECT_FALSE(decision.home);
    EXPECT_EQ(decision.holder, nullptr);

    // Drops the questions, so that what remains comes from running the screen alone.
    log.clear();
    decision.screen();
    EXPECT_EQ(log, (std::vector<std::string>{"screen of season"}));
}

TEST_F(LevelFinishRoutesTest, RoutesOfEqualPriorityKeepTheOrderInWhichTheyCame) {
    Add(200, "first", {.isDue = true});
    Add(100, "before both", {});
    Add(200, "second", {.isDue = true});

    const LevelFinishRoutes::Decision decision = LevelFinishRoutes::Decide();
    log.clear();
    decision.screen();
    // Both routes at 200 are due, so the one added earlier wins; the route at 100 is asked before
    // them but has nothing to show.
    EXPECT_EQ(log, (std::vector<std::string>{"screen of first"}));
}

TEST_F(LevelFinishRoutesTest, TheFirstHomeLeadsEveryScreenBackAndTheFirstHolderKeepsTheScreen) {
    Add(100, "board", {.isDue = true});
    const auto skulls = Add(200, "skulls", {.holds = true});
    Add(300, "late holder", {.holds = true});
    Add(400, "map", {.hasHome = true});
    Add(500, "second map", {.hasHome = true});

    const LevelFinishRoutes::Decision decision = LevelFinishRoutes::Decide();
    // The late holder would hold as well, but comes after the skulls.
    ASSERT_EQ(decision.holder, skulls);
    EXPECT_EQ(LevelFinishRoutes::FindNextSublevel(), (std::pair{GameMode::BoltreachLegacySniper, 3})) << "the map's";
    log.clear();
    decision.screen();
    // The board's screen, at 100, returns to a home that was found only at 400. Naming a holder
    // does not by itself stop the screen from running.
    EXPECT_EQ(log, (std::vector<std::string>{"screen of board", "home of map"}));
}

TEST_F(LevelFinishRoutesTest, WithoutRoutesNothingIsDueAndHomeIsTheMenu) {
    const LevelFinishRoutes::Decision decision = LevelFinishRoutes::Decide();
    EXPECT_FALSE(decision.home);
    // The screen can be empty, so a caller has to check it before running it.
    EXPECT_FALSE(decision.screen);
    EXPECT_EQ(decision.holder, nullptr);
    EXPECT_EQ(LevelFinishRoutes::FindNextSublevel(), std::nullopt);
}

}  // namespace
}  // namespace Inkvale
