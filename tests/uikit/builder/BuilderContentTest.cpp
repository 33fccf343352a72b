/*
 * Checks that builder content is refused when it contradicts itself. One test spoils the shared
 * builder data and runs its own check; the other builds small scenes as text and checks them
 * against that data. Both start from a matching pair of data and scene, change one thing at a time
 * and look for a fragment of the error's text. Because the data is a single shared instance, it
 * has to be reset between cases.
 */
#include <functional>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/BuilderFixtures.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale::UiKit {

namespace {

/// Data and a scene that agree: a meadow with a hut of two variants, a hall for the cups, one scroll zone.
class BuilderContentTest : public EngineTest {
protected:
    // The types are registered before any scene text names them, and the data is filled before the
    // first check reads it.
    BuilderContentTest() {
        RegisterUiKitTypes();
        Reset();
    }

    // Each field that a case may spoil is assigned or cleared anew, so nothing from the case
    // before is left over. The trophy type has no levels, which the data's check accepts.
    void Reset() {
        BuilderData& data = *BuilderData::Instance();
        data.itemsUnlockOrder = {Item("hut", 50, {"red", "gold_ads"})};
        data.locationIds = {"meadow", "hall"};
        data.locationIdsUnlockedByDefault = {"meadow"};
        data.trophiesTypes.clear();
        data.trophiesTypes["cup"] = TrophyData{"CUP", {}};
        data.trophiesLocationId = "hall";
    }

    /// The bake's check of a builder scene; the hut's variants and the zones are given.
    void CheckScene(std::string_view variants = R"({"variantId": "red", "sceneObject": "hut_red"},
                                                    {"variantId": "gold_ads", "sceneObject": "hut_gold_ads"})",
                    std::string_view zones = R"([{"size": [10, 10]}])", std::string_view hall = "hall") {
        // The counter gives each call a new document name, so a later check does not meet an
        // earlier scene. Inside the format text doubled braces stand for single ones, and {0}, {1}
        // and {2} take the variants, the zones and the hall's name.
        AddDocument(fmt::format("templates/test/Builder{}", ++scenes),
                    fmt::format(R"({{"BuilderController": {{}}, "BuilderScrollZone": {{"zones": {1}}}, "children": [
            {{"name": "meadow", "LocationController": {{"locationId": "meadow"}}, "children": [
                {{"name": "hut", "ItemGroup": {{"itemId": "hut", "variants": [{0}]}},
                 "children": [{{"name": "hut_red"}}, {{"name": "hut_gold_ads"}}, {{"name": "hut_blue"}}]}}]}},
            {{"name": "{2}", "LocationController": {{"locationId": "{2}"}}}}]}})",
                                variants, zones, hall));
        Assets::RequireAny(fmt::format("templates/test/Builder{}", scenes)).CheckContent();
    }

    int scenes = 0;
};

TEST_F(BuilderContentTest, TheDataRefusesDoubledIdsMissingVariantsAndLocationsItDoesNotList) {
    BuilderData& data = *BuilderData::Instance();
    EXPECT_NO_THROW(data.CheckContent());
    struct Row {
        std::string fault;
        std::function<void(BuilderData&)> spoil;
    };
    const std::vector<Row> rows = {
        {"share an id", [](BuilderData& d) { d.itemsUnlockOrder.push_back(Item("hut", 50, {"blue"})); }},
        {"needs variants", [](BuilderData& d) { d.itemsUnlockOrder.push_back(Item("mill", 50, {})); }},
        {"needs variants",
         [](BuilderData& d) {
             // A list with the same variant twice is refused with the same words as an empty one.
             d.itemsUnlockOrder.push_back(Item("mill", 50, {"red", "red"}));
         }},
        {"no unlock type", [](BuilderData& d) { d.itemsUnlockOrder[0].variants[0].unlockType = ItemUnlockType::None; }},
        {"twice", [](BuilderData& d) { d.locationIds.push_back("meadow"); }},
        {"no location is unlocked by default", [](BuilderData& d) { d.locationIdsUnlockedByDefault.clear(); }},
        {"'harbour' is not in locationIds", [](BuilderData& d) { d.locationIdsUnlockedByDefault = {"harbour"}; }},
        {"trophies' location", [](BuilderData& d) { d.trophiesLocationId = "attic"; }},
    };
    for (const Row& row : rows) {
        // The reset comes before the spoiling, so each row is judged on its own fault alone.
        Reset();
        row.spoil(data);
        try {
            data.CheckContent();
            ADD_FAILURE() << "accepted: " << row.fault;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(row.fault));
        }
    }
}

TEST_F(BuilderContentTest, TheSceneMustHoldEveryListedLocationAndItemAndNothingElse) {
    EXPECT_NO_THROW(CheckScene());
    // The check must throw a content error that holds the given text; passing quietly is a
    // failure. The data is reset afterwards, so each case below sets only what it needs.
    const auto refused = [this](std::string_view fault, std::function<void()> check) {
        try {
            check();
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fault));
        }
        Reset();
    };
    BuilderData& data = *BuilderData::Instance();
    // The empty braces pass an empty variant list, not the default argument. The scene's second
    // location is named "attic", so the listed "hall" is left without a controller.
    refused("'hall' has no LocationController", [&] { CheckScene({}, R"([{"size": [10, 10]}])", "attic"); });
    data.locationIdsUnlockedByDefault = {"harbour"};
    refused("'harbour' has no LocationController", [&] { CheckScene(); });
    data.itemsUnlockOrder = {Item("mill", 50, {"red"})};
    refused("the item group 'hut' is not in itemsUnlockOrder", [&] { CheckScene(); });
    data.itemsUnlockOrder.push_back(Item("mill", 50, {"red"}));
    data.itemsUnlockOrder[0] = Item("hut", 50, {"red", "gold_ads"});
    refused("'mill' has no ItemGroup", [&] { CheckScene(); });
    // The scene has a child named "hut_blue", so the link to the object resolves and only the
    // variant id is at odds with the data.
    refused("has no variant 'blue'", [&] { CheckScene(R"({"variantId": "blue", "sceneObject": "hut_blue"})"); });
    // The panel reads the data's unlock type and the group its object's name: they must agree.
    data.itemsUnlockOrder = {Item("hut", 50, {"red", "gold"})};
    // The id "gold" has no "_ads" ending, so the fixture gives it the hammers type, while the
    // object's name "hut_gold_ads" does end that way.
    refused("unlocked one way by its data",
            [&] { CheckScene(R"({"variantId": "gold", "sceneObject": "hut_gold_ads"})"); });
    refused("no scroll zone", [&] { CheckScene(R"({"variantId": "red", "sceneObject": "hut_red"})", "[]"); });
}

}  // namespace

}  // namespace Inkvale::UiKit
