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
    for (const char* unknown : {"a", "templates/", "templates/ab", "templates/c", "zz"}) {
        EXPECT_EQ(map->Find(unknown), std::nullopt) << unknown;
    }

    const std::optional<GuidMapFile> empty = GuidMapFile::Decode(GuidMapFile::Encode({}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Find("templates/a"), std::nullopt);
}

TEST_F(GuidMapFileTest, DamagedBytesAreNoMap) {
    const std::string good =
        GuidMapFile::Encode({{"a", "Assets/Resources/a.asset"}, {"b", "Assets/Resources/b.asset"}});
    ASSERT_TRUE(GuidMapFile::Decode(good));
    const auto changed = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes.at(at) = byte;
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"the JSON of an older bake", R"({"a": "Assets/Resources/a.asset"})"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"more entries than fit", changed(4, '\x7f')},
        {"an offset past the end", changed(8 + 3, '\x7f')},
        {"a length past the end", changed(8 + 4 + 3, '\x7f')},
        {"out of order", changed(8 + 2 * 16, 'c')},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(GuidMapFile::Decode(bytes)) << what;
}

TEST_F(GuidMapFileTest, TheShippedMapGivesEachAssetItsProjectPath) {
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("templates/FirstScene"), "Assets/Resources/templates/FirstScene.asset");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("no/such/asset"), "");
    EXPECT_EQ(TimesLogged("GUIDMapper.Log can't find path for Guid : no/such/asset"), 1);
}

TEST_F(GuidMapFileTest, ADamagedShippedMapIsLoggedAndLeavesTheMapEmpty) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "inkvale-damaged-guids";
    std::filesystem::create_directories(root / "shipped");
    std::ofstream(root / GUIDMapper::MapFile) << R"({"templates/a": "Assets/Resources/templates/a.asset"})";
    const std::filesystem::path assets = Assets::Root();
    Assets::SetRoot(root);
    GUIDMapper::Parse();
    Assets::SetRoot(assets);
    GUIDMapper::Parse();

    EXPECT_EQ(TimesLogged("GUIDMapper.Error can't read file : "), 1);
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("templates/a"), "");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath(SpriteCatalog().Paths().at(0)), "") << "the map is read once only";
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Inkvale
