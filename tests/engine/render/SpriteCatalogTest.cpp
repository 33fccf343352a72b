/*
 * Writes a small sprite index to a temporary folder, loads it through SpriteCatalog and compares
 * each parsed number with the result of std::from_chars. The numbers include signs, exponents,
 * missing digits and values a float cannot hold exactly.
 */
#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/SpriteCatalog.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using SpriteCatalogTest = EngineTest;

// Gives the nearest float, for example 16777216 for "16777217", and needs no terminating null.
float Exactly(std::string_view word) {
    float value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

TEST_F(SpriteCatalogTest, ReadsEveryFormOfNumberAsTheStandardLibraryRoundsIt) {
    // Short decimals take a quicker way than the others; both must give the same floats.
    const std::string_view numbers[] = {
        "0",        "-6.4",     "12.8",      "0.1",        "0.3",         "2.675",    "-0.0",
        "5.",       ".5",       "1e2",       "2.5E-3",     "1234567",     "1.234567", "0.000001",
        "9.999999", "12345678", "0.0000001", "-3.3333333", "0.000000001", "16777217", "-1234.5678",
    };
    std::string index = "page art/test.0.png 64 64 0 0\n";
    for (std::size_t at = 0; at < std::size(numbers); ++at) {
        index += fmt::format("sprite test/{} {} 0 1 1  0 0 1 1  0 0 1 1  0 0 0 0 5\n", at, numbers[at]);
    }
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "inkvale-sprite-index";
    std::filesystem::create_directories(root / "art");
    std::ofstream(root / "art/test.sprites") << index;
    const std::filesystem::path assets = Assets::Root();
    // The root is shared state, so it is swapped only while the catalog is built. Sprites are
    // created after the folder is gone, so the index must be read by then.
    Assets::SetRoot(root);
    const SpriteCatalog catalog;
    Assets::SetRoot(assets);
    std::filesystem::remove_all(root);

    EXPECT_TRUE(catalog.Contains("test/0"));
    // A prefix of every sprite name is not itself a name.
    EXPECT_FALSE(catalog.Contains("test/"));
    EXPECT_FALSE(catalog.Create("test/"));
    for (std::size_t at = 0; at < std::size(numbers); ++at) {
        const std::shared_ptr<Sprite> sprite = catalog.Create(fmt::format("test/{}", at));
        ASSERT_TRUE(sprite) << numbers[at];
        // The page is 64 wide, and scaling by a power of two loses no bits here, so exact
        // comparison works.
        EXPECT_EQ(sprite->GetLayout().uvMin.x * 64, Exactly(numbers[at])) << numbers[at];
    }
}

}  // namespace
}  // namespace Inkvale
