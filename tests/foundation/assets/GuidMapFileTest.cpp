/*
 * Covers the GUID map at two levels. GuidMapFile encodes entries to JSON and decodes them into a
 * table that can be searched, or into nothing if the text is unsound. GUIDMapper reads the shipped
 * map through it and turns a missing GUID or a damaged file into an empty path and a log line.
 * GUIDMapper keeps its map in static state, so the order of Parse and SetRoot matters in the last
 * test.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/SpriteCatalog.h"
#include "foundation/FoundationTest.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/assets/GuidMapFile.h"

namespace Inkvale {
namespace {

using testing::Optional;

using GuidMapFileTest = FoundationTest;

// Five entries go in and four come out: the second "templates/b" is dropped and its first path
// stays. The empty GUID is a key like the others.
TEST_F(GuidMapFileTest, FindsEveryEntryWhateverTheOrderItWasGivenIn) {
    const std::optional<GuidMapFile> map = GuidMapFile::Decode(GuidMapFile::Encode({
        {"templates/b", "Assets/Resources/templates/b.asset"},
        {"music/theme.ogg", "Assets/StreamingAssets/music/theme.ogg"},
        {"templates/a", "Assets/Resources/templates/a.asset"},
        {"templates/b", "a second path, which does not count"},
        {"", "the empty GUID"},
    }));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Size(), 4u);
    EXPECT_THAT(map->Find("templates/a"), Optional(std::string_view("Assets/Resources/templates/a.asset")));
    EXPECT_THAT(map->Find("templates/b"), Optional(std::string_view("Assets/Resources/templates/b.asset")));
    EXPECT_THAT(map->Find("music/theme.ogg"), Optional(std::string_view("Assets/StreamingAssets/music/theme.ogg")));
    EXPECT_THAT(map->Find(""), Optional(std::string_view("the empty GUID")));
    // The misses lie around the stored keys: between them, as "templates/ab" between "templates/a"
    // and "templates/b", at a mere beginning of one, and past the last.
    for (const char* unknown : {"a", "templates/", "templates/ab", "templates/c", "zz"}) {
        EXPECT_EQ(map->Find(unknown), std::nullopt) << unknown;
    }

    const std::optional<GuidMapFile> empty = GuidMapFile::Decode(GuidMapFile::Encode({}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Find("templates/a"), std::nullopt);
}

TEST_F(GuidMapFileTest, ReadsAnyJsonObjectOfTexts) {
    const std::optional<GuidMapFile> map = GuidMapFile::Decode(
        " {\n\t\"b\" : \"Assets/Resources/b.asset\",\"a\":\"\\\"quoted\\\" \\\\ \\/ \\u00e9 \\ud83d\\ude00\"\r\n} ");
    ASSERT_TRUE(map);
    EXPECT_THAT(map->Find("a"), Optional(std::string_view("\"quoted\" \\ / \u00e9 \U0001F600")));
    EXPECT_THAT(map->Find("b"), Optional(std::string_view("Assets/Resources/b.asset")));
    const std::optional<GuidMapFile> tiny = GuidMapFile::Decode(R"({"b":"1","a":"2","b":"3"})");
    ASSERT_TRUE(tiny) << "a text short enough to be kept inside the string itself";
    EXPECT_THAT(tiny->Find("a"), Optional(std::string_view("2")));
    EXPECT_THAT(tiny->Find("b"), Optional(std::string_view("1"))) << "the first of two members with one GUID counts";
    EXPECT_THAT(GuidMapFile::Decode("{}"), Optional(testing::Property(&GuidMapFile::Size, 0u)));
}

TEST_F(GuidMapFileTest, WhatIsNoJsonObjectOfTextsIsNoMap) {
    const std::string good =
        GuidMapFile::Encode({{"a", "Assets/Resources/a.asset"}, {"b", "Assets/Resources/b.asset"}});
    // The uncut text has to decode first, or the cases cut from it would prove nothing.
    ASSERT_TRUE(GuidMapFile::Decode(good));
    // A single fault refuses the whole text, so no partly filled map is ever returned for these.
    // The last case passes its length of 8, since its zero bytes would otherwise end the string
    // early.
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"cut in a text", good.substr(0, 6)},
        {"a number for a path", R"({"a": 5})"},
        {"an array", R"(["a", "b"])"},
        {"no colon", R"({"a" "b"})"},
        {"a trailing comma", R"({"a": "b",})"},
        {"something after it", R"({"a": "b"} x)"},
        {"an unknown escape", R"({"a": "\q"})"},
        {"a short code point", R"({"a": "\u12"})"},
        {"half a surrogate pair", R"({"a": "\ud83d"})"},
        {"a lone second half", R"({"a": "\ude00"})"},
        {"a raw line break", "{\"a\": \"b\nc\"}"},
        {"the table of an earlier bake", std::string("GUID\x01\0\0\0", 8)},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(GuidMapFile::Decode(text)) << what;
}

TEST_F(GuidMapFileTest, TheShippedMapGivesEachAssetItsProjectPath) {
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("templates/FirstScene"), "Assets/Resources/templates/FirstScene.asset");
    // An unknown GUID is no error to the caller: the path is empty and the log tells of it.
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("no/such/asset"), "");
    EXPECT_EQ(TimesLogged("GUIDMapper.Log can't find path for Guid : no/such/asset"), 1);
}

TEST_F(GuidMapFileTest, ADamagedShippedMapIsLoggedAndLeavesTheMapEmpty) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "inkvale-damaged-guids";
    std::filesystem::create_directories(root / "shipped");
    // The closing brace is missing, so the one good entry must be lost as well.
    std::ofstream(root / GUIDMapper::MapFile) << R"({"templates/a": "Assets/Resources/templates/a.asset")";
    const std::filesystem::path assets = Assets::Root();
    Assets::SetRoot(root);
    // This has to be the first reading of the map. If it had been read already, the damaged file
    // would not be opened and nothing would be logged.
    GUIDMapper::Parse();
    Assets::SetRoot(assets);
    // With the true root back, this second call must not read the sound map, which the sprite
    // lookup below shows.
    GUIDMapper::Parse();

    EXPECT_EQ(TimesLogged("GUIDMapper.Error can't read file : "), 1);
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("templates/a"), "");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath(SpriteCatalog().Paths().at(0)), "") << "the map is read once only";
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Inkvale
