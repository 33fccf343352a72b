#include <filesystem>

#include "app/RegisterTypes.h"
#include "app/services/AbTestService.h"
#include "core/abtest/AbTestData.h"
#include "core/abtest/HappyHoursSettingsLeague.h"
#include "core/abtest/SeasonEventAbSettings.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/base/FileBytes.h"
#include "events/seasonevent/SeasonEventLinks.h"
#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "support/EngineTest.h"
#include "ui/level/rewards/RewardPrizePacks.h"

namespace Inkvale {
namespace {

// The A/B record and the settings hub are read, written, copied and overridden through their visit, parts of which
// the events add as they register their types. The dumps in tests/app/records hold every field of the built-in A/B
// record and of the loaded hub, by name, in the order of the visit and with its value, as they were when every part
// was a member of its record: the order in which the events register must not change any of it.
Json Fixture(std::string_view name) {
    const auto file = std::filesystem::path(INKVALE_TEST_RECORDS) / name;
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) throw std::runtime_error("missing fixture " + file.string());
    return Json::Parse(*text);
}

class BuiltInRecordsTest : public EngineTest {
protected:
    BuiltInRecordsTest() { RegisterTypes(); }
};

TEST_F(BuiltInRecordsTest, TheAbRecordWritesEachFieldInItsPlaceWithItsDefault) {
    EXPECT_EQ(ToJson(AbTestData()).Dump(2), Fixture("AbTestData.json").Dump(2));
}

TEST_F(BuiltInRecordsTest, TheAbRecordReadsBackWhatItWroteAndCopiesItWhole) {
    // Every value changed, so that a field that the reading skips or a copy that shares a part shows.
    Json changed = Fixture("AbTestData.json");
    changed["minLevelForLeague"] = 70;
    changed["seasonEventAbSettings"]["PointsPerLevel"] = 30;
    changed["happyHoursSettingsSeasonEvent"]["DurationSeconds"] = 600.0;
    changed["happyHoursSettingsLeague"]["IsAvailable"] = false;
    changed["leagueAvailableOffline"] = true;

    AbTestData read;
    ReadJson(read, changed, ReadOptions::Content());
    EXPECT_EQ(ToJson(read).Dump(2), changed.Dump(2));

    AbTestData copy = read;
    const AbTestData untouched;
    ReadJson(copy, Fixture("AbTestData.json"), ReadOptions::Content());
    EXPECT_EQ(ToJson(read).Dump(2), changed.Dump(2));
    EXPECT_EQ(ToJson(copy).Dump(2), Fixture("AbTestData.json").Dump(2));
    EXPECT_EQ(ToJson(untouched).Dump(2), Fixture("AbTestData.json").Dump(2));
}

TEST_F(BuiltInRecordsTest, OverridesOfAnEventsPartReachTheServicesRecordAndLeaveTheRestAlone) {
    AbTestService::SetOverrides(Json::Parse(R"({"seasonEventAbSettings": {"PointsPerLevel": 5},
                                                "happyHoursSettingsLeague": {"BotsSkullsMultiplier": 4}})"));
    Json expected = Fixture("AbTestData.json");
    expected["seasonEventAbSettings"]["PointsPerLevel"] = 5;
    expected["happyHoursSettingsLeague"]["BotsSkullsMultiplier"] = 4.0;
    const AbTestService service;
    EXPECT_EQ(ToJson(service.CommonData()).Dump(2), expected.Dump(2));
    EXPECT_EQ(service.CommonData().seasonEventAbSettings.PointsPerLevel, 5);
    EXPECT_EQ(service.CommonData().happyHoursSettingsLeague.BotsSkullsMultiplier, 4.0f);
    EXPECT_THROW(AbTestService::SetOverrides(Json::Parse(R"({"seasonEventAbSettings": {"Points": 5}})")), JsonError);
}

TEST_F(BuiltInRecordsTest, TheSettingsHubReadsEveryLinkInItsPlace) {
    EXPECT_EQ(ToJson(IngameData::Settings()).Dump(2), Fixture("IngameData.json").Dump(2));
}

// The shared reward screens and the levels read the season's packs and the spin-off's order of levels through what
// those events lend as they register: without it a wheel prize would have no pack, and no aiming mode a level.
TEST_F(BuiltInRecordsTest, TheRewardScreensAndTheAimingModesGetWhatTheEventsLend) {
    const SeasonEventLinks& season = SeasonEventLinks::Get();
    const RewardPrizePacks::Packs packs = RewardPrizePacks::Find();
    ASSERT_NE(packs.cash, nullptr);
    EXPECT_EQ(packs.cash, season.spinRouletteCashSeasonEventRewardPackSettings.Get());
    EXPECT_EQ(packs.skin, season.spinRouletteSkinSeasonEventRewardPackSettings.Get());
    EXPECT_EQ(packs.weapon, season.spinRouletteWaiponSeasonEventRewardPackSettings.Get());
    EXPECT_EQ(packs.forceMeter, season.forceMeterSeasonEventRewardPackSettings.Get());

    ILevelOrderService* aiming = LevelsOrderServiceSelector::Select(GameMode::BoltreachLegacySniper);
    EXPECT_EQ(aiming, LevelsOrderServiceSelector::AimingModesOrder());
    EXPECT_GT(aiming->FindLevelsCount(GameMode::BoltreachLegacySniper), 0);
}

}  // namespace
}  // namespace Inkvale
