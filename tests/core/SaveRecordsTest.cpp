/*
 * Boots the whole game on chosen stored values and checks what survives: what the services read
 * back, what is set aside under a second key, and what is logged. A test hands its save to Boot as
 * --pref options, runs a script up to the main menu, then asks the services or the stored values.
 * A later Boot without options is a restart on what the run before it stored.
 */
#include "app/GameTest.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/base/Journal.h"

namespace Inkvale {

namespace {

/// A returning player's save, read back after restarts.
class SaveRecordsTest : public GameTest, public Object {
protected:
    static IPlayerStatisticService& Player() { return *GameServices::Instance()->PlayerStatisticService(); }

    /// The log lines since the last call that mention the text.
    static int LinesLogged(std::string_view text) {
        int count = 0;
        // Taking empties the journal, so lines that do not match are gone too and cannot be
        // counted later with another text.
        for (const JournalEntry& entry : Journal::Take()) {
            if (entry.kind == JournalKind::Log && entry.name.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    Json Pref(std::string_view key) { return Run(fmt::format("pref {}", key)).At("value"); }
};

TEST_F(SaveRecordsTest, OneGarbledRecordIsSetAsideAndEverythingElseIsKept) {
    Boot(
        "--pref player_data_updated=garbled --pref skulls_count=40.5 --pref sessions_count=3"
        " --pref bought_shooter_skins_update=[2,5] --pref main_drw_tutorial=1");
    Run("until screen MainMenu");
    EXPECT_EQ(LinesLogged("\"player_data_updated\""), 1);
    EXPECT_EQ(Pref("player_data_updated_unreadable"), "garbled");
    EXPECT_EQ(Player().PlayerData()->CurrentSkin(), ShooterSkinType::Archer);
    EXPECT_EQ(Player().CurrencyData()->GetEarnedCurrency(CurrencyType::Simple), 40.5f);
    // Skin 5 of the stored list is Charlie, the same number that currentSkin uses in the next
    // test.
    EXPECT_TRUE(GameServices::Instance()->ShopService()->ShooterSkins()->IsBought(ShooterSkinType::Charlie));
    // The start itself counts as a session, so the stored 3 becomes 4.
    EXPECT_EQ(Pref("sessions_count"), 4);

    // The fresh record is what is stored now, and the set-aside text outlasts the next start.
    Boot();
    Run("until screen MainMenu");
    EXPECT_EQ(LinesLogged("unreadable"), 0);
    EXPECT_EQ(Pref("player_data_updated_unreadable"), "garbled");
}

TEST_F(SaveRecordsTest, ARecordOfANewerVersionKeepsWhatThisOneKnows) {
    Boot(R"(--pref player_data_updated={"currentSkin":5,"currentModeInfos":{"Draw":7},"hat":{"brim":1}})"
         " --pref sessions_count=3");
    Run("until screen MainMenu");
    EXPECT_EQ(Player().PlayerData()->CurrentSkin(), ShooterSkinType::Charlie);
    EXPECT_EQ(Player().PlayerData()->GetModeCurrentIndex(GameMode::Draw), 7);
    // The record holds no weapon skins, so the sniper falls back to its default, and the unknown
    // hat costs none of the fields beside it.
    EXPECT_EQ(Player().PlayerData()->GetCurrentWeaponSkin(WeaponType::Sniper), WeaponSkinType::BowDefault);
}

TEST_F(SaveRecordsTest, DamagedValuesOfEveryKindStartTheGameAndAreKept) {
    // The key, what spoils it, and what makes the game read it at the start.
    const std::tuple<const char*, const char*, const char*> damaged[] = {
        {"player_mansion_data", "{\"mansionRoomsData\":7}", ""},
        {"bought_pet_skins_update", "[1,", ""},
        {"current_player_skin", "Nobody", ""},
        {"first_launch_date_time", "yesterday", ""},
        {"last_background_state_change_time", "-", ""},
        {"open_modes_info", "{}", ""},
        {"last_active_day", "today", ""},
        {"last_result_skin_progress_type", "Nobody", "--pref progres_shooter_skin_shows_count=40"},
    };
    for (const auto& [key, text, reading] : damaged) {
        // The last row also passes a shows count of 40, without which its damaged value would not
        // be read at the start; the other rows add nothing here.
        Boot(fmt::format("--pref sessions_count=3 --pref {}={} {}", key, text, reading));
        Run("until screen MainMenu");
        EXPECT_EQ(Pref(fmt::format("{}_unreadable", key)), text) << key;
        // The quotes around the key keep its longer _unreadable twin from matching.
        EXPECT_GE(LinesLogged(fmt::format("\"{}\"", key)), 1) << key;
    }
}

TEST_F(SaveRecordsTest, ATimerStartedBeforeARestartRunsOnAndCallsBackOnce) {
    Boot("--pref sessions_count=3");
    Run("until screen MainMenu");
    // This temporary timer ends with the statement, so the one made after the restart can learn of
    // the start from storage alone.
    RealtimeTimer("tea", true).Start(3600.0f);

    Boot();
    Run("until screen MainMenu");
    int calls = 0;
    RealtimeTimer timer("tea", true);
    timer.SetTimeOverCallback({this, [&calls] { ++calls; }});
    timer.Initialize();
    Run("clock 3000\nwait 1");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(timer.IsTimerActive());
    // 3000 of the 3600 seconds are gone; 600 more and the waits carry the timer past its end.
    Run("clock 600\nwait 1");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsTimerActive());
    timer.Deinitialize();
}

}  // namespace

}  // namespace Inkvale
