/*
 * Draws skeletons to an off-screen target and reads back single pixels, in the world and on a
 * canvas. The fixture's camera and the screen size fix a scale of ten pixels to a unit, which Seen
 * uses to turn a world point into a pixel. The enemies are drawn in flat palette colours, so exact
 * colours can be compared at spots chosen well inside or just outside the figure.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using Pixel = Pixels::Pixel;

constexpr Pixel Background(0, 0, 0, 255);
constexpr Pixel Red(0xf0, 0x4a, 0x52, 255);
constexpr Pixel Blue(0x4a, 0xaf, 0xff, 255);
/// Plainly coloured spots of an enemy in its setup pose.
constexpr Vector2 Forehead(0, 23);
constexpr Vector2 Belly(0, 9.5f);

class SkeletonDrawingTest : public EngineTest {
protected:
    SkeletonDrawingTest() {
        // A size of 30 is half the visible height, so 60 units fill the 600 pixels.
        Spawn(R"({"position": [0, 0, -10], "Camera": {"isMain": true, "orthographicSize": 30, "clearsColor": true}})");
    }

    Pixel Seen(Vector2 world) {
        // The world's origin is the centre, (300, 300), and rows count downwards: the belly at (0,
        // 9.5) is read from (300, 205). Camera size and screen size have to change together with
        // these numbers.
        return screen.Capture().At(RoundToInt(300 + world.x * 10), RoundToInt(300 - world.y * 10));
    }

    TestScreen screen{600, 600};
};

TEST_F(SkeletonDrawingTest, PaletteSlotColourAndOutlineReachTheScreen) {
    const Ref<SkeletonAnimation> enemy =
        Spawn(R"({"SkeletonAnimation": {"skeletonData": "rigs/humanoid", "initialSkinName": "enemy_blue"}})")
            ->GetComponent<SkeletonAnimation>();
    // Just outside the head, where only an outline can add colour.
    const Vector2 besideTheHead(5.9f, 19.6f);
    EXPECT_EQ(Seen(Forehead), Blue);
    EXPECT_EQ(Seen(besideTheHead), Background);

    enemy->materialOverride = Assets::Load<Material>("materials/Outline");
    enemy->propertyBlock.SetColor("_OutlineColor", {0, 1, 0, 1});
    enemy->Initialize(true);
    // Set after Initialize, which rebuilds the skeleton and would lose a colour set before.
    enemy->GetSkeleton()->FindSlot("head")->color = {0, 0, 1, 1};
    EXPECT_EQ(Seen(besideTheHead), Pixel(0, 255, 0, 255));
    // The slot's colour multiplies the palette's: (0, 0, 1) leaves only the 255 of blue's last
    // channel.
    EXPECT_EQ(Seen(Forehead), Pixel(0, 0, 255, 255));
    EXPECT_EQ(Seen(Belly), Blue);
}

TEST_F(SkeletonDrawingTest, ASeparatorLetsAnotherRendererStandBetweenTheParts) {
    Spawn(
        R"({"SkeletonAnimation": {"skeletonData": "rigs/humanoid", "initialSkinName": "enemy_blue", "sortingOrder": 5}})");
    const Ref<SceneObject> separated = Spawn(R"({
        "SkeletonAnimation": {"skeletonData": "rigs/humanoid", "initialSkinName": "enemy_red", "sortingOrder": 9},
        "SkeletonRenderSeparator": {"partRenderers": ["Body", "Head"]},
        "children": [{"name": "Body", "SkeletonPartRenderer": {"sortingOrder": 0}},
                     {"name": "Head", "SkeletonPartRenderer": {"firstSlot": "head", "sortingOrder": 10}}]})");
    // The blue enemy at order 5 stands between the red body at 0 and the red head at 10.
    EXPECT_EQ(Seen(Forehead), Red);
    EXPECT_EQ(Seen(Belly), Blue);

    separated->GetComponent<SkeletonRenderSeparator>()->SetEnabled(false);
    // Without the separator the red enemy is drawn whole at its own order of 9, in front of 5; at
    // 0 it falls behind.
    EXPECT_EQ(Seen(Belly), Red);
    separated->GetComponent<SkeletonAnimation>()->sortingOrder = 0;
    EXPECT_EQ(Seen(Forehead), Blue);
}

TEST_F(SkeletonDrawingTest, OnACanvasItIsScaledTintedAndMasked) {
    Spawn(R"({"rect": {}, "Canvas": {"referenceSize": [600, 600]}, "children": [
        {"name": "Window", "rect": {"size": [400, 300]}, "RectMask": {}, "children": [
            {"name": "Enemy", "rect": {}, "SkeletonGraphic": {"skeletonData": "rigs/humanoid",
                "initialSkinName": "enemy_blue", "unitSize": 10, "color": "#00ffff"}}]}]})");
    RunFrames();
    // The reference size equals the screen, and ten units to a bone unit match the camera's scale,
    // so Seen's points still hold. Cyan takes away the red channel.
    EXPECT_EQ(Seen(Belly), Pixel(0, Blue.g, Blue.b, 255));
    // The window is 300 high and centred, so it shows rows 150 to 450; the forehead at row 70 is
    // cut off.
    EXPECT_EQ(Seen(Forehead), Background);
}

}  // namespace
}  // namespace Inkvale
