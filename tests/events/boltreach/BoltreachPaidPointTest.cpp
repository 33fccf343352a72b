/*
 * Guards the moment between an offer paying out and the map moving on, when the game may be
 * killed. The offer leaves a stored record of its point, and the next start uses it to finish the
 * step once, without paying again. The tests reach an offer through the real map and buttons or
 * write the record by hand, then kill and boot the game and compare the passed points, the level
 * index and the record.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/level/GameModeExtension.h"
#include "events/boltreach/BoltreachFixture.h"
#include "foundation/preferences/CustomPreferenceStore.h"

namespace Inkvale {
namespace {

using enum GameMode;

class BoltreachPaidPoint : public BoltreachFixture {
protected:
    /// The map stands before that point, numbered from 1, and its play button has shown the point's offer.
    void ShowOffer(int point, std::string_view screen) {
        // One less than the point, as this many are already passed: for point 5 the map stands at
        // 4.
        Reach(BoltreachLegacyShotgun, point - 1);
        ShowMap();
        Run("press PlayButton\nuntil screen " + std::string(screen) + "\nwait 1");
    }

    void ShowMap() {
        // Takes down whatever the last step left open, so the buttons pressed later are the map's.
        Screens().HideAll(true);
        Screens().ShowScreen(ScreenType::BoltreachMap);
        Run("wait 4");
    }

    /// The grants since the last look under that point's offers.
    std::vector<std::string> PointGrants(int point) {
        // The closing bracket ends the number, so that point 1 does not also match point 13. In
        // the first period, point 5 gives "boltreach:1:point:5>".
        const std::string name =
            "boltreach:" + std::to_string(Event().ShowsCount()) + ":point:" + std::to_string(point) + ">";
        std::vector<std::string> grants;
        for (const std::string& grant : Grants()) {
            if (grant.find(name) != std::string::npos) grants.push_back(grant);
        }
        return grants;
    }

    static int Passed() { return Event().LiveOpsLevelCounter(); }
    static int LevelIndex() { return GameModeExtension::GetCurrentLevelIndex(BoltreachLegacyShotgun); }
    // Null when no paid point waits to be passed.
    Json StoredPoint() { return Run("pref boltreach_spin_off_paid_point").At("value"); }
};

TEST_F(BoltreachPaidPoint, AnOfferThatPaidIsPassedAtTheNextStartAndItsPointNeverShowsIt) {
    Start();
    struct Case {
        int point;
        const char* screen;
        const char* claim;
        std::size_t grants;
    };
    for (const Case c : {Case{5, "ForceMeter", "press HitButton\nwait 5", 1},
                         Case{8, "PremiumShopResult", "press WatchButton\nwait 6", 1},
                         Case{13, "Roulette", "press Chest2/FreeChestButton\nwait 3", 1}}) {
        SCOPED_TRACE(c.screen);
        ShowOffer(c.point, c.screen);
        // Drops the grants made so far, so the count below holds only what the claim pays.
        Grants();
        Run(c.claim);
        ASSERT_EQ(PointGrants(c.point).size(), c.grants);
        // Killed on the offer's screen, before the player leaves it.
        Kill();
        BootMenu();
        // The map stood one point earlier when the game was killed, so this start made the missing
        // step in both the count and the level index.
        EXPECT_EQ(Passed(), c.point);
        EXPECT_EQ(LevelIndex(), c.point);
        EXPECT_TRUE(StoredPoint().IsNull());
        // The map's play button goes on past the point, and nothing of it is paid again.
        ShowMap();
        Run("press PlayButton\nwait 4");
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::ForceMeter));
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::PremiumShopResult));
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::Roulette));
        // The grants were last read right after the claim, so a second payment at the start or on
        // the map would show up here.
        EXPECT_EQ(PointGrants(c.point), std::vector<std::string>{});
        BootMenu();
    }
}

TEST_F(BoltreachPaidPoint, AnOfferLeftAsUsualIsOneStepAndAStartAddsNone) {
    Start();
    ShowOffer(5, "ForceMeter");
    Run("press HitButton\nwait 5\npress NextButton\nuntil screen BoltreachMap\nwait 1");
    EXPECT_EQ(Passed(), 5);
    // Leaving by the button makes the whole step and clears the record; a start that added one
    // more would give 6 below.
    EXPECT_EQ(LevelIndex(), 5);
    EXPECT_TRUE(StoredPoint().IsNull());
    Kill();
    BootMenu();
    EXPECT_EQ(Passed(), 5);
    EXPECT_EQ(LevelIndex(), 5);
}

TEST_F(BoltreachPaidPoint, AStartTakesOnlyTheHalvesOfTheStepThatTheFlowHadNotStored) {
    // The offer of point 5 paid with the map at four points passed; the flow may have stored a half of the step.
    struct Case {
        const char* name;
        int periodAhead;
        int levelIndex;
        int finishedLevels;
        int after;
    };
    // The record says the step began at 4 and 4. A half that still reads 4 is raised to 5, and one
    // that already reads 5 is left alone, so every mix ends at 5 and 5. A record of another period
    // is dropped without a step, and both stay at 4.
    for (const Case c : {
             Case{"neither stored", 0, 4, 4, 5},
             Case{"the level index stored", 0, 5, 4, 5},
             Case{"the count stored", 0, 4, 5, 5},
             Case{"both stored", 0, 5, 5, 5},
             Case{"of another period", 1, 4, 4, 4},
         }) {
        SCOPED_TRACE(c.name);
        BootNewPlayer();
        Start();
        // Reach would set both halves to the same number, so they are written one by one.
        Player().SetModeInfo(BoltreachLegacyShotgun, c.levelIndex);
        Game().CommonStatisticService()->SetLevelsFinishedCount(BoltreachLegacyShotgun, c.finishedLevels);
        CustomPreferenceStore::SetString("boltreach_spin_off_paid_point",
                                         R"({"period":)" + std::to_string(Event().ShowsCount() + c.periodAhead) +
                                             R"(,"mode":"BoltreachLegacyShotgun","levelIndex":4,"finishedLevels":4})");
        Kill();
        BootMenu();
        EXPECT_EQ(Passed(), c.after);
        EXPECT_EQ(LevelIndex(), c.after);
        // The record is gone in every case, even when it was not used, so a later start cannot
        // apply it.
        EXPECT_TRUE(StoredPoint().IsNull());
    }
}

}  // namespace
}  // namespace Inkvale
