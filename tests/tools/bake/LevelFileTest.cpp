/*
 * Converts levels written in the terse authoring form and reads the stored header and body back
 * through their data types. Convert supplies a small catalogue of object names and numbers, and
 * BodyOf unpacks the body, so the tests compare typed fields and not JSON text. Levels that cannot
 * be converted must throw with the place and the reason in the message.
 */
#include <gtest/gtest.h>

#include "bake/levels/LevelFile.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelHeader.h"

namespace Inkvale {
namespace {

LevelFile Convert(std::string_view text) {
    return LevelFile::Convert("title", Json::Parse(text),
                              {{"Background", 0}, {"Shooter", 1}, {"Monolith", 4}, {"Rope", 9}}, false);
}

LevelBodyData BodyOf(const LevelFile& level) {
    return FromJson<LevelBodyData>(level.body.At("data"));
}

TEST(LevelFile, TerseObjectsBecomeStoredRecords) {
    // "without" drops the first Shooter, so "load" becomes object 0 and the Rope, given by its
    // catalogue number 9, becomes object 1. Links are stored as these final positions, not as
    // positions in the authored list.
    const LevelFile level = Convert(R"({
        "without": ["spare"],
        "objects": [
            { "object": "Shooter", "name": "spare" },
            { "object": "Shooter", "name": "load", "at": [3, 4], "color": "Blue", "facing": "left" },
            { "object": 9, "links": ["load"], "length": 40 }
        ],
        "solution": [{ "draw": [[0, 0], [60, 80]] }]
    })");
    const LevelBodyData body = BodyOf(level);

    EXPECT_EQ(FromJson<LevelHeader>(level.header).weaponType, WeaponType::Sniper);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(body.levelObjectsData.size(), 3u);
    EXPECT_EQ(body.levelObjectsData[0].position, Vector3(3, 4, 0));
    EXPECT_EQ(body.levelObjectsData[0].rotation, Vector3(0, 180, 0));
    EXPECT_EQ(body.levelObjectsData[0].colorsInfo, R"({"colorType":2})");
    EXPECT_EQ(body.levelObjectsData[1].additionalInfo, R"({"length":40})");
    // Nobody placed this third object: the conversion adds the catalogue's Background, number 0,
    // behind the authored ones.
    EXPECT_EQ(body.levelObjectsData[2].index, 0);
    ASSERT_EQ(body.linkerData.links.size(), 1u);
    EXPECT_EQ(body.linkerData.links[0].mainObject, 1);
    EXPECT_EQ(body.linkerData.links[0].linkedObjects, std::vector{0});
    // The stroke from (0, 0) to (60, 80) is 100 long by itself, so the expected distance holds
    // about 30 more than the drawn line.
    EXPECT_NEAR(body.pathDistance, 130, 1);
}

// Only two stages are written but three are stored. Stage 0 keeps x = 1, stage 1 moves to x = 2,
// and stage 2, which is not written, inherits that place along with the fall begun at stage 1. The
// added Background gets three stages as well.
TEST(LevelFile, AChangeAndAFallLastIntoLaterStages) {
    const LevelBodyData body = BodyOf(Convert(R"({ "type": "Boss", "objects": [
        { "object": "Rope", "at": [1, 0], "fallsAt": 1, "stages": [{}, { "at": [2, 0] }] }
    ] })"));

    const std::vector<StageLevelObjectData>& stages = body.levelObjectsData[0].stageData;
    ASSERT_EQ(stages.size(), 3u);
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_EQ(stages[stage].position.x, stage == 0 ? 1 : 2);
        EXPECT_EQ(stages[stage].isFreeFall, stage > 0);
    }
    EXPECT_EQ(body.levelObjectsData[1].stageData.size(), 3u);
}

TEST(LevelFile, BadLevelsAreRefusedWithPlaceAndReason) {
    // The Monolith's points (0, 0), (9, 0), (0, 9) turn counterclockwise with y upwards. In the
    // links case "hook" stands at 0 and "load" at 1, so naming "load" first breaks the order.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "objects": [{ "object": "Dragon" }] })", "objects[0]: the catalogue has no object \"Dragon\""},
        {R"({ "objects": [{ "object": "Rope", "links": ["hook"] }] })", "objects[0]: 0 objects are named \"hook\""},
        {R"({ "objects": [{ "object": "Monolith", "points": [[0, 0], [9, 0], [0, 9]] }] })", "must run clockwise"},
        {R"({ "objects": [{ "object": "Rope", "name": "hook" }, { "object": "Rope", "name": "load" },
                          { "object": "Rope", "links": ["load", "hook"] }] })",
         "objects[2]: links: name the objects in the order in which they stand"},
        {R"({ "objects": [{ "object": "Rope", "joinsAt": 1 }] })", "no such stage"},
        {R"({ "type": "Boss", "ammo": [1, 2] })", "one number for each stage"},
        {R"({ "solution": [{ "drow": [] }] })", "drow"},
        {R"({ "objekts": [] })", "unknown field \"objekts\""},
    };
    for (const auto& [text, reason] : cases) {
        try {
            Convert(text);
            // Reached only when Convert returns without throwing, so a level accepted by mistake
            // fails the test too.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Inkvale
