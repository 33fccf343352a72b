/*
 * Tests small helpers for scene objects, transforms, colliders, materials, colors and enums,
 * together with the debug overlay. Most tests spawn a scene from JSON, call one helper and compare
 * the resulting numbers. The overlay test feeds taps through the input and raises the GUI event by
 * hand, and the drawing test captures a rendered screen and reads single pixels.
 */
#include "engine/assets/Assets.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTest.h"
#include "foundation/collections/BaseExtension.h"
#include "foundation/collections/ObjectExtension.h"
#include "foundation/colors/Color32Extension.h"
#include "foundation/inspector/CustomGUI.h"
#include "foundation/scene/EngineClassesExtension.h"
#include "foundation/scene/MaterialExtension.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/TransformExtension.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

// Declared out of order and with a negative member, so that neither declaration order nor signed
// order passes the sorting test.
INKVALE_ENUM(Unsorted, Minus = -1, Five = 5, Two = 2);

using SceneHelpersTest = FoundationTest;

TEST_F(SceneHelpersTest, SearchesDifferInWhetherTheySeeInactiveObjects) {
    const Ref<SceneObject> root = Spawn(R"({"name": "A", "BoxCollider2D": {}, "children": [
        {"name": "B", "active": false, "BoxCollider2D": {}, "children": [{"name": "C", "rect": {}}]}]})");
    Ref<RectTransform> leaf;
    // C lies under the inactive B, so this search does not see its rectangle, while the `Find`
    // variant does.
    EXPECT_FALSE(SceneObjectExtension::TryGetComponentInChildren(root, leaf));
    leaf = SceneObjectExtension::FindComponentInChildren<RectTransform>(root);
    EXPECT_EQ(TransformExtension::FullTransformName(leaf), "/A/B/C");
    EXPECT_EQ(SceneObjectExtension::FindComponentInParent<BoxCollider2D>(leaf->sceneObject)->Name(), "B");
    // Passes over the collider of the inactive B and goes on to A, where the search above stops at
    // B.
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<BoxCollider2D>(leaf->sceneObject)->Name(), "A");
    // The search starts above the object: the root has a collider of its own but no parent, so
    // nothing is found.
    EXPECT_TRUE(ObjectExtension::IsNull(SceneObjectExtension::GetComponentOnlyInParent<BoxCollider2D>(root)));
}

TEST_F(SceneHelpersTest, GlobalScaleUndoesTheParents) {
    const Ref<SceneObject> child = SceneObject::Create("Child", Spawn(R"({"scale": [2, 4, 1]})")->transform);
    EngineClassesExtension::GlobalReset(child->transform, 3);
    // The parent's scale of 2 and 4 is cancelled by 1/2 and 1/4, which leaves a scale of one in
    // the world.
    EXPECT_EQ(child->transform->LocalScale(), Vector3(0.5f, 0.25f, 1));
    EXPECT_EQ(child->transform->Position(), Vector3(0, 0, 3));
}

TEST_F(SceneHelpersTest, AColliderFollowsItsRectangle) {
    const Ref<SceneObject> panel = Spawn(R"({"rect": {"size": [40, 20]}, "children": [
        {"rect": {"pivot": [0, 0]}, "BoxCollider2D": {}, "Box2dColliderScaler": {}}]})");
    const Ref<BoxCollider2D> box = panel->GetComponentInChildren<BoxCollider2D>();
    EngineClassesExtension::FillParent(box->transform);
    EXPECT_EQ(box->Size(), Vector2(40, 20));
    // The pivot is in the corner, so the rectangle spans 0 to 40 and 0 to 20 from it, and the
    // collider must move by half of each to cover it.
    EXPECT_EQ(box->Offset(), Vector2(20, 10));
}

TEST_F(SceneHelpersTest, OnlyQuickTapsInsideTheAreaSwitchTheOverlay) {
    if (!BuildInfo::IsDebugBuild()) GTEST_SKIP() << "A shipped build has no overlay";
    const Ref<SceneObject> host = Spawn(R"({"CustomGUI": {"clicksRectMaxRelativePosition": [0.5, 0.5]}})");
    int draws = 0;
    CustomGUI::OnDebugGUI.Add(host.Get(), [&] { ++draws; });
    const auto isShownAfterTaps = [&](Vector2 position, double pause) {
        for (int i = 0; i < 5; ++i) {
            InputFeed::FingerDown(position);
            InputFeed::FingerUp(position);
            RunSeconds(pause);
        }
        // Lets a run of taps lapse, so that it is not counted towards the next one.
        RunSeconds(3);
        ImmediateGui::OnGui().Raise();
        // Hands back whether anything was drawn and sets the counter to zero for the next run.
        return std::exchange(draws, 0) > 0;
    };
    // In turn: taps too far apart, quick taps outside the area, quick taps inside that switch the
    // overlay on, and the same taps again that switch it off.
    EXPECT_FALSE(isShownAfterTaps({10, 10}, 0.7));
    EXPECT_FALSE(isShownAfterTaps({500, 10}, 0.1));
    EXPECT_TRUE(isShownAfterTaps({10, 10}, 0.1));
    EXPECT_FALSE(isShownAfterTaps({10, 10}, 0.1));
}

TEST_F(SceneHelpersTest, RenderDrawsAnInactiveModelAtAnotherPlace) {
    // Draws another object's model from its own `Draw`, which gives the test a batch to hand to
    // the helper.
    struct Ghost : Renderer {
        void Draw(MeshBatch& batch) override {
            SceneObjectExtension::Render(batch, model, {25, 0, 0}, Quaternion(), Vector3(2));
        }
        Ref<SceneObject> model;
    };
    TestScreen screen(100, 100);
    // A half height of 50 on a screen of 100 pixels makes one unit one pixel, with x = 0 at pixel
    // 50.
    Spawn(R"({"position": [0, 0, -100], "Camera": {"orthographicSize": 50, "backgroundColor": "#000"}})");
    SceneObject::Create("Ghost")->AddComponent<Ghost>()->model = Spawn(R"({"active": false, "position": [-25, 0, 0],
        "scale": 10, "MeshFilter": {"mesh": "meshes/Cube"}, "MeshRenderer": {"material": "materials/Solid"}})");
    const Pixels pixels = screen.Capture();
    // The copy is centred at pixel 75. For a cube of side 1, the model's scale of 10 times the
    // given 2 makes it reach from 65 to 85, so pixel 83 is covered only if both scales count.
    EXPECT_GT(pixels.At(83, 50).r, 100);
    // The model's own place at pixel 25 looks like the empty background, as the inactive object is
    // not drawn itself.
    EXPECT_EQ(pixels.At(25, 50), pixels.At(50, 95));
}

TEST_F(SceneHelpersTest, ALightmapIsSetOnlyWhereTheMaterialHasAPlaceForIt) {
    Sprite* const picture = Assets::Load<Sprite>(SpriteCatalog().Paths().at(0));
    Material material;
    MaterialExtension::SetLightmapTexture(material, picture);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(material), nullptr);
    // Setting even a null texture creates the place; what counts is that the name exists.
    material.SetTexture("_AO", nullptr);
    MaterialExtension::SetLightmapTexture(material, picture);
    EXPECT_EQ(material.GetTexture("_AO"), picture);
}

TEST(ColorHelpers, ConvertAndMeasure) {
    // 0.5 of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ColorExtension::ToHex({1, 0.5f, 0, 1}), "#FF8000FF");
    // Alpha goes into the highest byte, followed by red, green and blue.
    EXPECT_EQ(Color32Extension::ToUInt({0x11, 0x22, 0x33, 0x44}), 0x44112233u);
    EXPECT_EQ(Color32Extension::ToColor32(0x44112233), (Color32{0x11, 0x22, 0x33, 0x44}));
    // 250 + 10 stops at 255 instead of wrapping round to 4, and alpha is left alone.
    EXPECT_EQ(Color32Extension::Shift({250, 10, 0, 7}, 10), (Color32{255, 20, 10, 7}));
    for (const auto& [color, hue] :
         {std::pair{Color{0, 1, 0}, 120}, {{0, 0, 1}, 240}, {{1, 0, 1}, 300}, {{0.4f, 0.4f, 0.4f}, 0}}) {
        EXPECT_EQ(ColorExtension::GetHue(color), hue);
    }
    // This is the saturation relative to lightness: a spread of 0.5 at lightness 0.75 is the full
    // range possible there, hence 1.
    EXPECT_EQ(ColorExtension::GetSaturation({1, 0.5f, 0.5f}), 1);
}

TEST(BaseExtension, SortsMembersByUnsignedValue) {
    // Seen as unsigned, -1 is the largest value and so comes last.
    EXPECT_THAT(BaseExtension::GetEnumValues<Unsorted>(), ElementsAre(Unsorted::Two, Unsorted::Five, Unsorted::Minus));
}

}  // namespace
}  // namespace Inkvale
