#include <gtest/gtest.h>

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/TextureCache.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

/// Pages of 16 x 16 texels, 1 KiB each at full detail, under a budget of two.
class TextureCacheTest : public testing::Test {
protected:
    static constexpr size_t PageBytes = 16 * 16 * sizeof(Pixels::Pixel);

    TextureCacheTest() {
        const Pixels pixels{16, 16, std::vector<Pixels::Pixel>(16 * 16, Pixels::Pixel(255, 0, 0, 255))};
        pixels.SavePng(folder.Path() / "page.png");
        for (auto& page : pages)
            page = std::make_shared<Texture>(folder.Path() / "page.png", 16, 16, Texture::Sampling{});
    }

    TestScreen screen{8, 8};
    TemporaryFolder folder;
    std::array<std::shared_ptr<Texture>, 5> pages;
    TextureCache cache{2 * PageBytes};
};

TEST_F(TextureCacheTest, AFrameAfterManyNewPagesDropsTheOldestUntilTheRestFit) {
    // Drawn once in a while, as the driver's pictures are: every page in one frame, then one of them in the next.
    for (const auto& page : pages) cache.Bind(*page);
    cache.EndFrame();
    EXPECT_EQ(cache.FileBytes(), 5 * PageBytes) << "what this frame drew stays";

    cache.Bind(*pages[4]);
    cache.EndFrame();
    EXPECT_EQ(cache.FileBytes(), 2 * PageBytes);
}

TEST_F(TextureCacheTest, ThePagesLeftAreThoseDrawnLast) {
    for (const auto& page : pages) {
        cache.Bind(*page);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.FileBytes(), 2 * PageBytes);
    EXPECT_TRUE(cache.Holds(*pages[3]) && cache.Holds(*pages[4]));

    // A page dropped is uploaded again when drawn, and then the oldest of the others goes.
    cache.Bind(*pages[0]);
    cache.EndFrame();
    EXPECT_TRUE(cache.Holds(*pages[0]) && cache.Holds(*pages[4]));
    EXPECT_FALSE(cache.Holds(*pages[3]));

    pages[0].reset();
    cache.EndFrame();
    EXPECT_EQ(cache.FileBytes(), PageBytes) << "a dead texture's copy goes at once";
    EXPECT_TRUE(cache.Holds(*pages[4]));
}

TEST_F(TextureCacheTest, SkippedLevelsQuarterTheBudgetForEachLevel) {
    cache.SetSkippedLevels(1);
    for (const auto& page : pages) cache.Bind(*page);
    cache.EndFrame();
    cache.EndFrame();
    // Each halved copy takes a quarter, and so does the budget.
    EXPECT_EQ(cache.FileBytes(), 2 * PageBytes / 4);
}

}  // namespace
}  // namespace Inkvale
