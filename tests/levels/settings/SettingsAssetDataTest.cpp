/*
 * Checks keyed lookup in settings tables loaded from JSON, one keyed by an enum and the other by a
 * reference to the first table. A miss gives nullptr, and also logs a line unless the table
 * switches that off.
 */
#include "core/settings/SettingsAssetData.h"
#include "levels/collisions/CollidableObjectType.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

template <class K>
struct Row : SettingsAssetBaseData<K> {
    int value = 0;

    void Fields(FieldVisitor& visit) {
        // The base reads the key, without which no row could be found.
        SettingsAssetBaseData<K>::Fields(visit);
        visit("value", value);
    }
};

template <class K>
using Table = SettingsAssetData<Row<K>, K>;
using KindTable = Table<CollidableObjectType>;
using KeyedSettings = EngineTest;

TEST_F(KeyedSettings, TheFirstRowOfAKeyWinsAndAMissIsLoggedUnlessSwitchedOff) {
    CustomDebug::WriteInEveryBuild();
    AddDocument("test/Kinds", R"({"data": [{"key": "Coin", "value": 1}, {"key": "Coin", "value": 2}]})");
    AddDocument("test/Quiet", R"({"shouldLogMissingData": false, "data": [{"key": "test/Kinds", "value": 3}]})");
    KindTable& kinds = Assets::Require<KindTable>("test/Kinds");
    const auto& quiet = Assets::Require<Table<Ref<KindTable>>>("test/Quiet");

    EXPECT_EQ(kinds.FindData(CollidableObjectType::Coin)->value, 1);
    EXPECT_EQ(quiet.FindData(&kinds)->value, 3);
    EXPECT_EQ(kinds.FindData(CollidableObjectType::Pet), nullptr);
    EXPECT_EQ(quiet.FindData(nullptr), nullptr);
    // Comparing the whole list also proves that the miss in quiet logged nothing.
    EXPECT_EQ(logLines, std::vector<std::string>{"No data found for Pet in Kinds"});
}

}  // namespace
}  // namespace Inkvale
