/*
 * Wins one level and checks that coins, counters and skin progress move by just what the level
 * gave, and that a restart brings them back. Read takes a snapshot of the records, and Watch adds
 * up in between what the level's own events announce, so it has to be called after the boot and
 * before the level is played.
 */
#include "app/GameTest.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/Level.h"
#include "levels/environment/LevelProgress.h"

namespace Inkvale {

namespace {

/// What the player's records say after levels are won.
class ProgressTest : public GameTest, public Object {
protected:
    struct Records {
        float coins = 0;
        int finished = 0;
        int index = 0;
        float skinProgress = 0;

        // Compares the floats exactly, so a value that changed a little on its way through the
        // save fails the test.
        bool operator==(const Records&) const = default;
    };

    static Records Read() {
        // The services are asked for at each call, so no pointer is kept over a boot.
        const GameServices& services = *GameServices::Instance();
        IPlayerStatisticService& player = *services.PlayerStatisticService();
        return {.coins = player.CurrencyData()->GetEarnedCurrency(CurrencyType::Simple),
                .finished = services.CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw),
                .index = player.PlayerData()->GetModeCurrentIndex(GameMode::Draw),
                .skinProgress = CustomPreferenceStore::GetFloat("current_skin_progress")};
    }

    static const LevelContext& Context() { return *GameServices::Instance()->LevelEnvironment()->Context(); }

    /// Notes the coins that each finished level pays and the sublevels that it had.
    void Watch() {
        Level::OnLevelStateChanged.Add(this, [this](LevelState state) {
            const ILevelEnvironment& level = *GameServices::Instance()->LevelEnvironment();
            if (state != LevelState::Finished || level.Context()->isSceneMode) return;
            ++sublevelsFinished;
            // Each sublevel counts, but only the last one pays: a level of two raises the count by
            // 2 and pays once.
            if (level.Context()->isEndOfLevel) paid += level.Progress()->CurrencyPerLevelEnd(CurrencyType::Simple);
        });
    }

    float paid = 0;
    int sublevelsFinished = 0;
};

TEST_F(ProgressTest, AWonLevelCountsOnceAdvancesPerSublevelAndLastsOverARestart) {
    Boot("--pref main_drw_tutorial=1");
    Run("until state Playing");
    const Records before = Read();
    Watch();
    Run("advance 1");
    const Records after = Read();
    // With a single sublevel, an index that moved once per level could not be told from one that
    // moves per sublevel.
    ASSERT_GE(sublevelsFinished, 2);
    EXPECT_GT(paid, 0.0f);
    EXPECT_FLOAT_EQ(after.coins, before.coins + paid);
    EXPECT_EQ(after.finished, before.finished + 1);
    // The index moves by sublevels, while the finished count above goes up by one for the whole
    // level.
    EXPECT_EQ(after.index, before.index + sublevelsFinished);
    EXPECT_FLOAT_EQ(after.skinProgress, before.skinProgress + 0.1f);

    Boot();
    Run("until screen MainMenu");
    EXPECT_EQ(Read(), after);
    Run("press PlayButton\nuntil state Playing");
    EXPECT_EQ(Context().index, after.index);
    // Play begins at the start of the next level, not within the one that was won.
    EXPECT_TRUE(Context().isFirstSublevel);
}

}  // namespace

}  // namespace Inkvale
