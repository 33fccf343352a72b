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
                        const glm::ivec2 at = glm::floor((point - glm::vec2(image.area)) * recipe.density);
                        texel = image.bitmap.Crop(at, at + 1).At(0, 0);
                    }),
                    testing::IsEmpty());
        return texel;
    }
};

TEST_F(ArtStepTest, TrimsASpriteAndPlacesItFromItsPivotInGameUnits) {
    Author("art/_folder.svg", R"(<svg data-units="10" data-density="2"/>)");
    Author("art/world/box.svg",
           R"(<svg viewBox="0 0 100 100" data-pivot="50 100"><rect x="21" y="11" width="28" height="18"/></svg>)");
    EXPECT_THAT(Run(BakeArt), testing::IsEmpty());
    EXPECT_THAT(Baked("art/world.sprites"),
                testing::Optional(HasSubstr("sprite world/box 4 4 60 40 -5 0 10 10 -3 7 3 2 ")));
}

TEST_F(ArtStepTest, VariantsSwapLayerOutlineAndGrey) {
    Author("art/_folder.svg", R"(<svg><palette id="red" colors="#f00"/><palette id="blue" colors="#0000FF"/></svg>)");
    Author("art/hats.svg", R"(<svg><g id="head"><rect width="4" height="4" fill="#0f0"/></g></svg>)");
    Author("art/rig.svg", R"svg(<svg><style>.skin { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#ff0000"/></linearGradient>
        <g id="head"><rect width="10" height="10" class="skin"/></g>
        <variants from="head"><variant id="rim" data-outline="3 #ffffff"/><variant id="grey" data-grey="true"/></variants>
        <variant id="king" from="* hats/*" swap="red:blue"/></svg>)svg");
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
    Author("rig.json", R"({"sprites": "kit", "slots": {"hat": {}}, "parts": {}, "kits": {},
        "palette": {"main": "#ff0000", "trim": "main"},
        "skins": {"scout": {"parts": {"hat": "hats/cap"}, "palette": {"main": "#0000ff"}}}})");
    Author("art/icons.svg", R"(<svg><portraits skins="rig"><slot name="hat"/></portraits></svg>)");
    EXPECT_EQ(At("icons/scout", {5, 5}), Texel(0, 255, 0, 255));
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
