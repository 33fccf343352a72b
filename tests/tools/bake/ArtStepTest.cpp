/*
 * Bakes small SVG folders written by each test and checks the result at two depths. Layout and
 * error tests run the whole step and look at its text index or its refusals. Colour tests go
 * through At, which rasterizes one sprite straight from its recipe, so they need no baked page.
 */
#include <sstream>

#include "bake/art/ArtStep.h"
#include "bake/art/SpriteImage.h"
#include "bake/art/SpriteRecipe.h"
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Texel = Bitmap::Texel;

class ArtStepTest : public BakeFolders {
protected:
    /// The colour of a sprite at a point in SVG coordinates.
    Texel At(const std::string& path, glm::vec2 point) {
        Texel texel(0);
        EXPECT_THAT(Run([&](BakeContext& context) {
                        const ArtLibrary library(context);
                        const SpriteRecipe recipe = *SpriteRecipe::Read(library, path, library.Drawings().at(path));
                        const SpriteImage image = SpriteImage::Rasterize(recipe, context.Cache());
                        // The image covers only its area, so the area's corner is taken off before
                        // scaling to texels: with a corner of (-2, -2) and a density of 2, the
                        // point (7, 7) lands on texel (18, 18).
                        const glm::ivec2 at = glm::floor((point - glm::vec2(image.area)) * recipe.density);
                        texel = image.bitmap.Crop(at, at + 1).At(0, 0);
                    }),
                    testing::IsEmpty());
        return texel;
    }
};

// The rectangle spans 21 to 49 by 11 to 29 and the sprite keeps 20 to 50 by 10 to 30, which is 60
// by 40 at density 2. From the pivot (50, 100), with y upwards and 10 SVG units to a game unit,
// the whole view box starts at (-5, 0), and the kept part at ((20 - 50) / 10, (100 - 30) / 10) =
// (-3, 7), sized 3 by 2.
TEST_F(ArtStepTest, TrimsASpriteAndPlacesItFromItsPivotInGameUnits) {
    Author("art/_folder.svg", R"(<svg data-units="10" data-density="2"/>)");
    Author("art/world/box.svg",
           R"(<svg viewBox="0 0 100 100" data-pivot="50 100"><rect x="21" y="11" width="28" height="18"/></svg>)");
    EXPECT_THAT(Run(BakeArt), testing::IsEmpty());
    EXPECT_THAT(Baked("art/world.sprites"),
                testing::Optional(HasSubstr("sprite world/box 4 4 60 40 -5 0 10 10 -3 7 3 2 ")));
}

TEST_F(ArtStepTest, AnAtlasThatOverflowsAPageTakesAnotherOrOneTwiceAsTall) {
    // Two sprites that cannot lie side by side, nor one above the other on a square page.
    const auto author = [&](const std::string& folder, const char* settings) {
        Author(fmt::format("art/{}/_folder.svg", folder), fmt::format("<svg {}/>", settings));
        for (const char* name : {"a", "b"})
            Author(fmt::format("art/{}/{}.svg", folder, name), R"(<svg><rect width="1100" height="1100"/></svg>)");
    };
    author("square", "");
    author("tall", R"(data-tall-pages="true")");
    EXPECT_THAT(Run(BakeArt), testing::IsEmpty());
    const auto pages = [&](const std::string& atlas) {
        std::vector<std::string> lines;
        // A missing index reads as empty text, so the matcher shows an empty list of pages.
        std::istringstream index(Baked(fmt::format("art/{}.sprites", atlas)).value_or(""));
        for (std::string line; std::getline(index, line);)
            if (line.starts_with("page ")) lines.push_back(line);
        return lines;
    };
    // One sprite with its border takes 1112 texels, so each square page holds one, while the tall
    // page stacks both: 2 * 1112 = 2224.
    EXPECT_THAT(pages("square"),
                testing::ElementsAre("page art/square.0.png 1112 1112 0 0", "page art/square.1.png 1112 1112 0 0"));
    EXPECT_THAT(pages("tall"), testing::ElementsAre("page art/tall.0.png 1112 2224 0 0"));
}

TEST_F(ArtStepTest, VariantsSwapLayerOutlineAndGrey) {
    Author("art/_folder.svg", R"(<svg><palette id="red" colors="#f00"/><palette id="blue" colors="#0000FF"/></svg>)");
    Author("art/hats.svg", R"(<svg><g id="head"><rect width="4" height="4" fill="#0f0"/></g></svg>)");
    // The red reaches the rectangle through a class and a gradient and is spelled unlike the
    // palette's #f00, so the swap has to compare colours, not text.
    Author("art/rig.svg", R"svg(<svg><style>.skin { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#ff0000"/></linearGradient>
        <g id="head"><rect width="10" height="10" class="skin"/></g>
        <variants from="head"><variant id="rim" data-outline="3 #ffffff"/><variant id="grey" data-grey="true"/></variants>
        <variant id="king" from="* hats/*" swap="red:blue"/></svg>)svg");
    // Both drawings have a part "head", so king draws the 4 by 4 hat over the 10 by 10 square:
    // green at (2, 2), swapped blue at (7, 7). The outline of 3 ends at x = 13, between the points
    // at 11 and 14. Red turned grey is 0.299 * 255, about 76.
    const struct {
        const char* sprite;
        glm::vec2 point;
        Texel expected;
    } cases[] = {
        {"rig/head", {7, 7}, {255, 0, 0, 255}},      {"rig/head", {11, 5}, {0, 0, 0, 0}},
        {"rig/king/head", {7, 7}, {0, 0, 255, 255}}, {"rig/king/head", {2, 2}, {0, 255, 0, 255}},
        {"rig/rim", {11, 5}, {255, 255, 255, 255}},  {"rig/rim", {14, 5}, {0, 0, 0, 0}},
        {"rig/grey", {7, 7}, {76, 76, 76, 255}},
    };
    for (const auto& [sprite, point, expected] : cases) EXPECT_EQ(At(sprite, point), expected) << sprite;
}

TEST_F(ArtStepTest, APortraitFillsTintedShapesFromItsSkinsPalette) {
    Author("art/kit/hats.svg", R"(<svg><g id="cap"><rect width="20" height="10" fill="#0f0"/>
        <rect x="10" width="10" height="10" data-tint="trim"/></g></svg>)");
    // The tint "trim" leads to "main", which the skin turns from red to blue, so the right half of
    // the cap must come out blue.
    Author("rig.json", R"({"sprites": "kit", "slots": {"hat": {}}, "parts": {}, "kits": {},
        "palette": {"main": "#ff0000", "trim": "main"},
        "skins": {"scout": {"parts": {"hat": "hats/cap"}, "palette": {"main": "#0000ff"}}}})");
    Author("art/icons.svg", R"(<svg><portraits skins="rig"><slot name="hat"/></portraits></svg>)");
    EXPECT_EQ(At("icons/scout", {5, 5}), Texel(0, 255, 0, 255));
    // Near blue is enough: 5 off in each of the four channels is a distance of 10 and passes, 6
    // off is 12 and fails.
    EXPECT_LT(glm::distance(glm::vec4(At("icons/scout", {15, 5})), glm::vec4(0, 0, 255, 255)), 12);
}

TEST_F(ArtStepTest, RefusesBadArtWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g id="a" data-pivit="1 2"/>)", "data-pivit: unknown attribute"},
        {R"(<g id="a" data-slice="1 2 3"/>)", "data-slice: expected 1, 2 or 4 numbers"},
        {R"svg(<rect fill="url(#gone)"/>)svg", "nothing has the id \"gone\""},
        {R"(<variant id="a" from="gone"/>)", "there is no part or sprite \"gone\""},
        {R"(<g id="a"><part from="a"/></g>)", "this drawing contains itself"},
        {R"(<variant id="a" from="a"/>)", "this variant is made from itself"},
        {R"(<g id="a" data-box="0 0 4 4" data-opaque="true"/>)", "an opaque sprite must cover its whole box"},
    };
    for (const auto& [body, reason] : cases) {
        Author("art/bad.svg", fmt::format("<svg>\n{}\n</svg>", body));
        EXPECT_THAT(Run(BakeArt), Contains(fmt::format("art/bad.svg: line 2: {}", reason)));
    }
}

}  // namespace
}  // namespace Inkvale
