/*
 * Checks which level is played at a running index, using an authored order of seven sublevels in
 * two chapters. Indices 0 to 6 are the first pass, in authored order; each further block of seven
 * is a later pass, whose shuffle is kept in the preference store. The fixture is its own A/B test
 * service, so a test fills abTest or the store first and then builds the service that reads them.
 * The live-ops service takes the same order but repeats it unshuffled.
 */
#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelOrderService.h"
#include "levels/order/LevelsOrder.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr GameMode Draw = GameMode::Draw;

class LevelOrderServiceTest : public EngineTest, public IAbTestService {
protected:
    LevelOrderServiceTest() {
        for (const char* id : {"a", "b", "c", "d", "e"}) AddHeader(id, "Simple");
        AddHeader("bonus", "Bonus");
        AddHeader("boss", "Boss");
        Author(R"({ "modesData": [{ "mode": "Draw", "chapters": [
            { "levels": [["a"], ["b", "c"]] }, { "levels": [["d"], ["bonus"], ["e"], ["boss"]] }
        ] }] })");
    }

    static void AddHeader(std::string id, std::string_view type) {
        AddDocument("LevelsRepository/Headers/" + id,
                    fmt::format(R"({{ "title": "{}", "mode": "Draw", "levelType": "{}" }})", id, type));
    }

    void Author(std::string_view json) {
        order.Read(Json::Parse(json));
        order.OnLoaded();
    }

    /// One pass, as a newly started game plays it.
    std::vector<std::string> Pass(int number) {
        // Built anew for each pass, so a shuffle can only be carried from one call to the next by
        // the preference store.
        LevelOrderService service(order, this, nullptr);
        std::vector<std::string> ids;
        for (int i = 0; i < 7; ++i) ids.push_back(service.FindData(Draw, number * 7 + i).value().nameId);
        return ids;
    }

    const AbTestData& CommonData() const override { return abTest; }
    const IngameAdsAbTestData& AdsData() const override { throw std::logic_error("no ads here"); }

    AbTestData abTest;
    LevelsOrder order;
};

TEST_F(LevelOrderServiceTest, TheFirstPassIsTheAuthoredOrderWithItsReplacements) {
    // Index 3 is "d" and becomes "a". The second entry for 3 loses to the first, and 99 lies past
    // the end and changes nothing.
    abTest.abTestSublevelsReplaceData = {{3, "a"}, {3, "b"}, {99, "c"}};
    EXPECT_THAT(Pass(0), ElementsAre("a", "b", "c", "a", "bonus", "e", "boss"));
    EXPECT_FALSE(CustomPreferenceStore::HasKey("holded_levels_new_new"));

    LevelOrderService service(order, this, nullptr);
    // "b" is in chapter 0, level 1, as sublevel 0 of 2.
    EXPECT_EQ(service.FindData(Draw, 1), (SublevelData{"b", 0, 1, 0, 2, false}));
    EXPECT_EQ(service.FindData(Draw, LevelType::Bonus, 1), (SublevelData{"bonus", 1, 1, 0, 1, true}));
    EXPECT_EQ(service.FindData(Draw, LevelType::Bonus, 0), std::nullopt);
}

TEST_F(LevelOrderServiceTest, EachLaterPassIsAShuffleThatSurvivesARestart) {
    std::set<std::vector<std::string>> seen;
    for (int number = 1; number <= 10; ++number) {
        const std::vector<std::string> ids = Pass(number);
        EXPECT_THAT(ids, UnorderedElementsAre("a", "b", "c", "d", "e", "bonus", "boss"));
        const auto bonus = std::ranges::find(ids, "bonus") - ids.begin();
        // The chapter with the bonus comes either first or after the three sublevels of the other
        // one, so its second place is index 1 or 3 + 1 = 4. The boss ends that chapter, two places
        // further on.
        EXPECT_THAT(bonus, testing::AnyOf(1, 4));
        EXPECT_EQ(ids.at(bonus + 2), "boss");
        // Asking again must give the stored shuffle and not draw another.
        EXPECT_EQ(Pass(number), ids);
        seen.insert(ids);
    }
    EXPECT_GT(seen.size(), 5u);
    EXPECT_EQ(CustomPreferenceStore::GetString("holded_levels_new_new"), R"({"Draw":10})");
}

TEST_F(LevelOrderServiceTest, DamagedOrMissingStoredValuesStillGiveAWholePass) {
    // In turn: both values are broken JSON, the pass is counted but its shuffle is empty, and the
    // shuffle parses but is no list.
    for (const auto& [passes, shuffled] : {std::pair{"{]", "[1"}, {R"({"Draw":1})", ""}, {R"({"Draw":1})", "7"}}) {
        CustomPreferenceStore::SetString("holded_levels_new_new", passes);
        CustomPreferenceStore::SetString("randomed_levels_data", shuffled);
        EXPECT_THAT(Pass(1), UnorderedElementsAre("a", "b", "c", "d", "e", "bonus", "boss"));
    }
}

TEST_F(LevelOrderServiceTest, AModeWithoutLevelsAnswersNone) {
    Author(R"({ "modesData": [{ "mode": "Draw" }] })");
    LevelOrderService service(order, this, nullptr);
    // This mode is listed without chapters, and the next one is not listed at all.
    EXPECT_EQ(service.FindData(Draw, 3), std::nullopt);
    EXPECT_EQ(service.FindData(GameMode::BoltreachLegacySniper, 3), std::nullopt);
}

TEST_F(LevelOrderServiceTest, TheStoredSwitchChoosesThePack) {
    // This JSON leaves out modesData, so the order read in the constructor stays and both packs
    // are present. The alternative one is used until the switch is stored as false.
    Author(
        R"({ "allowLoadAbTestData": true, "abTestModesData": [{ "mode": "Draw", "chapters": [{ "levels": [["e"]] }] }] })");
    EXPECT_EQ(LevelOrderService(order, this, nullptr).FindData(Draw, 0)->nameId, "e");
    CustomPreferenceStore::SetBool("dev_alternative_levels_pack_enabled", false);
    EXPECT_EQ(LevelOrderService(order, this, nullptr).FindData(Draw, 0)->nameId, "a");
}

TEST_F(LevelOrderServiceTest, TheAimingOrderWrapsRoundUnshuffled) {
    BoltreachLiveOpsLevelOrderService service(order);
    // 9 wraps to 9 - 7 = 2, the third sublevel.
    EXPECT_EQ(service.FindData(Draw, 9)->nameId, "c");
    EXPECT_FALSE(service.IsIndexOverflow(Draw, 6));
    EXPECT_TRUE(service.IsIndexOverflow(Draw, 7));
}

TEST_F(LevelOrderServiceTest, TheBakeRefusesAnOrderThatCouldNotBePlayed) {
    EXPECT_NO_THROW(order.CheckContent());
    // The first id has no header; the second has one, but makes a boss the only level of its
    // chapter.
    for (const char* id : {"nowhere", "boss"}) {
        Author(fmt::format(R"({{ "modesData": [{{ "mode": "Draw", "chapters": [{{ "levels": [["{}"]] }}] }}] }})", id));
        EXPECT_THROW(order.CheckContent(), ContentError) << id;
    }
}

}  // namespace
}  // namespace Inkvale
