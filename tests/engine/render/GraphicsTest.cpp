/*
 * Draws small scenes and batches on a test screen and compares single pixels with expected
 * colours. Scene tests spawn objects and let Expect capture what the camera sees; batch tests use
 * Paint, which draws straight into pixels without a scene. Both map one unit to one pixel with the
 * origin in the middle, so probes can be read as world positions. Every capture draws a frame of
 * its own, which matters wherever something is kept from one frame to the next.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "platform/desktop/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using Pixel = Pixels::Pixel;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{}, Black{0, 0, 0};

struct Probe {
    Vector2 at;
    Color expected;
};

/// A black screen on which one unit is one pixel, with the origin in the middle.
class GraphicsTest : public EngineTest {
protected:
    static std::shared_ptr<Sprite> Swatch(Color color, int size = 20) {
        // Colours are stored multiplied by their alpha, so a red of alpha 0.5 becomes (127.5, 0,
        // 0, 127.5) before it is cut to bytes.
        const Pixel pixel = Vector4(color.r * color.a, color.g * color.a, color.b * color.a, color.a) * 255.f;
        const Pixels pixels{size, size, std::vector<Pixel>(size * size, pixel)};
        return Make<Sprite>(std::make_shared<Texture>(pixels, Texture::Sampling{}));
    }

    Ref<SpriteRenderer> Show(const std::shared_ptr<Sprite>& sprite, std::string_view json) {
        // This list keeps the sprite alive. The renderer does not: once a sprite is erased from
        // the list, it is no longer drawn.
        sprites.push_back(sprite);
        const Ref<SpriteRenderer> renderer = Spawn(json)->GetComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        return renderer;
    }

    Pixels Paint(const std::function<void(MeshBatch&)>& draw) {
        return screen.graphics.RenderToPixels({-50, -50, 100, 100}, {100, 100}, draw);
    }

    static void Expect(const Pixels& pixels, std::initializer_list<Probe> probes) {
        for (const auto& [at, expected] : probes) {
            // Row 0 of the pixels is the top one while y points up, so (0, 0) is read at column
            // 50, row 49.
            const Vector3 seen = Vector3(pixels.At(50 + FloorToInt(at.x), 49 - FloorToInt(at.y))) / 255.f;
            EXPECT_LT(glm::distance(seen, Vector3(expected.r, expected.g, expected.b)), 0.05f)
                << fmt::format("at {}, {} is {}", at.x, at.y, Color{seen.r, seen.g, seen.b}.ToHex());
        }
    }

    void Expect(std::initializer_list<Probe> probes) { Expect(screen.Capture(), probes); }

    TestScreen screen{100, 100};
    // A size of 50 is half the view's height, which gives 100 units on 100 pixels. The mask leaves
    // other layers to other cameras.
    Ref<Camera> camera = Spawn(R"({"position": [0, 0, -100], "Camera":
        {"isMain": true, "orthographicSize": 50, "clearsColor": true, "cullingMask": ["Default"]}})")
                             ->GetComponent<Camera>();
    std::vector<std::shared_ptr<Sprite>> sprites;
};

TEST_F(GraphicsTest, DrawsByCameraThenLayerThenOrderThenDistance) {
    Spawn(R"({"Camera": {"orthographicSize": 50, "depth": 1, "cullingMask": ["UI"]}})");
    // Each row wins by one rule although a weaker rule speaks against it. The UI sprite has the
    // lowest sorting layer but a later camera, the green one the lowest order but a higher layer,
    // and the blue one is farther away but has a higher order. White beats the last red by
    // distance alone.
    const std::pair<const char*, Color> frontToBack[] = {
        {R"({"layer": "UI", "SpriteRenderer": {"sortingLayer": "Background"}})", Red},
        {R"({"SpriteRenderer": {"sortingLayer": "Effects", "sortingOrder": -9}})", Green},
        {R"({"position": [0, 0, 5], "SpriteRenderer": {"sortingOrder": 1}})", Blue},
        {R"({"position": [0, 0, -5], "SpriteRenderer": {}})", White},
        {R"({"SpriteRenderer": {}})", Red},
    };
    std::vector<Ref<SpriteRenderer>> renderers;
    for (const auto& [json, color] : frontToBack) renderers.push_back(Show(Swatch(color), json));
    for (size_t i = 0; i < renderers.size(); ++i) {
        Expect({{{0, 0}, frontToBack[i].second}});
        // The topmost is taken away by turns through disabling and destroying, and each time the
        // next one must appear.
        i % 2 ? Destroy(renderers[i]->sceneObject) : renderers[i]->SetEnabled(false);
        RunFrames();
    }
    Expect({{{0, 0}, Black}});
}

TEST_F(GraphicsTest, RegroupsDrawCallsOnlyWhereNothingOverlaps) {
    const auto red = Swatch(Red), green = Swatch(Green, 10);
    // The pair at 500 lies outside the view and must not cost a draw call.
    for (int x : {-30, 0, 30, 500}) {
        Show(red, fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{}}}})", x));
        Show(green, fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{}}}})", x));
    }
    Expect({{{-30, 0}, Green}, {{30, 0}, Green}, {{38, 0}, Red}});
    // The reds do not overlap one another, nor do the greens, so all reds can go first in one call
    // and all greens in a second.
    EXPECT_EQ(screen.graphics.DrawCalls(), 2);

    // This red has to cover the green in the middle, so it cannot join the other reds and needs a
    // third call.
    Show(red, R"({"SpriteRenderer": {}})");
    Expect({{{0, 0}, Red}, {{30, 0}, Green}});
    EXPECT_EQ(screen.graphics.DrawCalls(), 3);
}

// A scene whose first runs stay the same is drawn from a copy of them, from its third frame on.
TEST_F(GraphicsTest, AStillBackdropShowsEveryChangeBehindAndInFrontOfIt) {
    const auto sky = std::make_shared<Texture>(Pixels{100, 100, std::vector<Pixel>(100 * 100, Pixel(0, 0, 255, 255))},
                                               Texture::Sampling{});
    sprites.push_back(Make<Sprite>(sky));
    Spawn(R"({"SpriteRenderer": {}})")->GetComponent<SpriteRenderer>()->sprite = sprites.back();
    const Ref<SpriteRenderer> hill = Show(Swatch(Green), R"({"position": [-30, 0], "SpriteRenderer": {}})");
    const Ref<SpriteRenderer> arrow = Show(Swatch(Red), R"({"SpriteRenderer": {"sortingOrder": 1}})");
    // Sky and hill stay still while the arrow moves, so the later frames draw the arrow over the
    // copy.
    for (int frame = 0; frame < 4; ++frame) {
        arrow->transform->SetPosition({frame * 10 - 20, 30, 0});
        Expect({{{frame * 10.f - 20, 30}, Red}, {{-30, 0}, Green}, {{30, 0}, Blue}, {{-30, -30}, Blue}});
    }

    hill->transform->SetPosition({30, 0, 0});
    // The first capture after the move finds the copy out of date, and the next ones make and use
    // a new one. The picture must be the same in all three.
    for (int frame = 0; frame < 3; ++frame) Expect({{{-30, 0}, Blue}, {{30, 0}, Green}, {{10, 30}, Red}});

    // Rows count from the top, so starting at row 50 this whitens the lower left quarter.
    sky->Write(0, 50, 50, 50, std::vector<uint8_t>(50 * 50 * 4, 255));
    Expect({{{-30, -30}, White}, {{30, 30}, Blue}, {{30, 0}, Green}});
    // Frees the sky's sprite while its runs may still be in the copy; neither it nor the hill may
    // show afterwards.
    sprites.erase(sprites.begin());
    Destroy(hill->sceneObject);
    RunFrames();
    Expect({{{-30, 0}, Black}, {{30, 0}, Black}, {{10, 30}, Red}});
}

TEST_F(GraphicsTest, BlendsAndAdds) {
    Show(Swatch(Red, 100), R"({"SpriteRenderer": {}})");
    // An alpha of 80 in hex is 128 / 255, about a half, so blue and red mix evenly.
    Show(Swatch(Blue), R"({"position": [-20, 0], "SpriteRenderer": {"color": "#ffffff80"}})");
    // Adding leaves the red below at full strength.
    Show(Swatch(Blue), R"({"position": [20, 0], "SpriteRenderer": {"material": "materials/Additive"}})");
    Expect({{{-20, 0}, {0.5f, 0, 0.5f}}, {{20, 0}, {1, 0, 1}}});
}

TEST_F(GraphicsTest, SlicesKeepTheirBordersAndTilesRepeat) {
    // Columns of red, green, blue and white, each 10 wide; the outer two are borders.
    Pixels stripes{40, 1};
    for (Pixel pixel : {Pixel(255, 0, 0, 255), Pixel(0, 255, 0, 255), Pixel(0, 0, 255, 255), Pixel(255)}) {
        stripes.data.insert(stripes.data.end(), 10, pixel);
    }
    const Rect box{0, 0, 40, 10};
    const Sprite sprite(std::make_shared<Texture>(stripes, Texture::Sampling{}), {box, box, {10, 0, 10, 0}});
    const Pixels pixels = Paint([&](MeshBatch& batch) {
        // The borders keep their 10 units at either end, and the middle 80 are shared by green up
        // to x = 0 and blue after it.
        batch.AddSlicedSprite(sprite, {-50, 20, 100, 10}, {});
        // Red takes -50 to -40 and white 30 to 40. The 70 between hold tiles of 20, so the fourth
        // is cut in half and shows only its green from 20 to 30.
        batch.AddTiledSprite(sprite, {-50, 0, 90, 10}, {});
        // Two borders of 10 do not fit into 10, so each shrinks to 5 and the middle vanishes.
        batch.AddSlicedSprite(sprite, {0, -20, 10, 10}, {});
    });
    Expect(pixels, {{{-42, 25}, Red}, {{-35, 25}, Green}, {{35, 25}, Blue}, {{42, 25}, White}});
    Expect(pixels, {{{-35, 5}, Green}, {{-25, 5}, Blue}, {{-15, 5}, Green}, {{28, 5}, Green}, {{35, 5}, White}});
    Expect(pixels, {{{2, -15}, Red}, {{7, -15}, White}, {{12, -15}, Black}});
}

TEST_F(GraphicsTest, ATrimmedSpriteKeepsItsPlaceInItsBox) {
    // The texture fills only the middle half of its box, so in a rectangle of 40 it must be drawn
    // from 10 to 30 with an empty margin around it.
    const Sprite sprite(std::make_shared<Texture>(Pixels{1, 1, {Pixel(255)}}, Texture::Sampling{}),
                        {.box = {0, 0, 4, 4}, .drawn = {1, 1, 2, 2}});
    const Pixels pixels = Paint([&](MeshBatch& batch) {
        batch.AddSprite(sprite, {-40, 0, 40, 40}, {});
        // The triangle keeps the half below the diagonal: (25, 15) lies in it, (15, 25) lies above
        // it, and (35, 15) is in the empty margin.
        batch.AddSpritePart(&sprite, {0, 0, 40, 40}, std::array<Vector2, 3>{{{0, 0}, {1, 0}, {1, 1}}}, {});
        // At 10 units a texel one tile is 40 wide, so a width of 20 cuts it off and the picture
        // shows only from 10 to 20.
        batch.AddTiledSprite(sprite, {0, -40, 20, 40}, {}, 10);
    });
    Expect(pixels, {{{-32, 20}, Black}, {{-28, 20}, White}, {{25, 15}, White}, {{15, 25}, Black}, {{35, 15}, Black}});
    Expect(pixels, {{{8, -20}, Black}, {{18, -20}, White}, {{22, -20}, Black}});
}

TEST_F(GraphicsTest, MasksAndClipsNestAndLeaveNothingBehind) {
    const Rect all{-50, -50, 100, 100};
    const auto mask = [](MeshBatch& batch, const Rect& rect) {
        batch.BeginMask();
        batch.AddRect(rect, White);
        batch.EndMask();
    };
    const Pixels pixels = Paint([&](MeshBatch& batch) {
        mask(batch, {-40, 0, 40, 40});
        batch.AddRect(all, Red);
        // Nested, so green appears only where both masks overlap, from -20 to 0. At (10, 20) the
        // second mask alone leaves black, which also shows that a mask's own shape is not painted.
        mask(batch, {-20, 0, 40, 40});
        batch.AddRect(all, Green);
        batch.PopMask();
        batch.PopMask();
        // Lies apart from the first two masks. If one of them were still in force, no blue would
        // appear.
        mask(batch, {0, -40, 40, 40});
        // Clips at x = 20, so the mask's right half stays black.
        batch.PushClip({-50, -50, 70, 100});
        batch.AddRect(all, Blue);
        batch.PopClip();
        batch.PopMask();
    });
    Expect(pixels, {{{-30, 20}, Red}, {{-10, 20}, Green}, {{10, 20}, Black}, {{10, -20}, Blue}, {{30, -20}, Black}});
}

TEST_F(GraphicsTest, ASpriteMaskShowsItsInsideOrOutside) {
    Spawn(R"({"scale": [2, 8], "SpriteMask": {"sprite": "world/crate"}})");
    Show(Swatch(Red, 100), R"({"SpriteRenderer": {"maskInteraction": "VisibleInsideMask"}})");
    Expect({{{0, 0}, Red}, {{30, 0}, Black}});
    // Added later and just as large, yet it must not cover the red within the mask.
    Show(Swatch(Blue, 100), R"({"SpriteRenderer": {"maskInteraction": "VisibleOutsideMask"}})");
    Expect({{{0, 0}, Red}, {{30, 0}, Blue}});
}

TEST_F(GraphicsTest, AnOutlineLiesAroundThePictureAndGrowsWithItsThreshold) {
    const auto renderer = Show(Swatch(Red), R"({"SpriteRenderer": {"material": "materials/Outline"}})");
    renderer->propertyBlock.SetColor("_OutlineColor", Green);
    // OwnMaterial gives this renderer a material of its own; the last check makes sure the shared
    // asset kept its width.
    renderer->OwnMaterial().SetFloat("_OutlineWidth", 8);
    RunFrames();
    // The picture ends at 10 and the outline of 8 at 18, so 16 is green and 20 is black.
    Expect({{{9, 0}, Red}, {{16, 0}, Green}, {{0, -17}, Green}, {{20, 0}, Black}});
    // Half the threshold brings the outline in: 12 is still green, 16 no longer.
    renderer->propertyBlock.SetFloat("_ThresholdEnd", 0.5f);
    Expect({{{12, 0}, Green}, {{16, 0}, Black}});
    EXPECT_NE(Assets::Require<Material>("materials/Outline").GetFloat("_OutlineWidth"), 8);
}

TEST_F(GraphicsTest, ACrossfadeMixesTwoTextures) {
    // The second texture is only 4 wide. The probe near the corner shows that it is stretched over
    // the whole sprite and not laid in its middle.
    const auto first = Swatch(Red), second = Swatch(Blue, 4);
    Material& material = Show(first, R"({"SpriteRenderer": {"material": "materials/Crossfade"}})")->OwnMaterial();
    material.SetTexture("_FirstTex", first.get());
    material.SetTexture("_SecTex", second.get());
    material.SetFloat("_Blend", 0.25f);
    Expect({{{8, 8}, {0.75f, 0, 0.25f}}});
}

TEST_F(GraphicsTest, ADistanceTextureIsCutAtItsEdgeAndCanBeRewritten) {
    Texture field(2, 1, TextureFormat::Distance);
    const auto paint = [&](float edge) {
        return Paint([&](MeshBatch& batch) {
            // The coordinates 0.25 and 0.75 are the centres of the two texels, so the distance
            // rises evenly from 0 to 1 across the view's 100 units. An edge of 0.5 then cuts at x
            // = 0 and one of 0.2 at x = -30.
            batch.AddQuads(&field, std::array<MeshVertex, 4>{{{{-50, -50}, {0.25f, 0}, Red, edge},
                                                              {{50, -50}, {0.75f, 0}, Red, edge},
                                                              {{50, 50}, {0.75f, 1}, Red, edge},
                                                              {{-50, 50}, {0.25f, 1}, Red, edge}}});
        });
    };
    // Nothing has been written yet, so every distance is 0. Drawing it first makes the write below
    // change a texture already in use.
    Expect(paint(0.5f), {{{40, 0}, Black}});
    field.Write(1, 0, 1, 1, std::array<uint8_t, 1>{255});
    Expect(paint(0.5f), {{{-3, 0}, Black}, {{3, 0}, Red}});
    Expect(paint(0.2f), {{{-33, 0}, Black}, {{-27, 0}, Red}});
}

TEST_F(GraphicsTest, ATextureThatGrowsAfterItWasDrawnShowsItsNewPartToo) {
    Texture grown(1, 1, TextureFormat::Color);
    grown.Write(0, 0, 1, 1, std::array<uint8_t, 4>{255, 0, 0, 255});
    const auto paint = [&] {
        return Paint([&](MeshBatch& batch) {
            batch.AddQuads(&grown, std::array<MeshVertex, 4>{{{{-50, -50}, {0, 1}, White, 0},
                                                              {{50, -50}, {1, 1}, White, 0},
                                                              {{50, 50}, {1, 0}, White, 0},
                                                              {{-50, 50}, {0, 0}, White, 0}}});
        });
    };
    Expect(paint(), {{{-40, 0}, Red}, {{40, 0}, Red}});
    // Keeps the texel already written; the quad's unchanged coordinates now span two texels, red
    // on the left and blue on the right.
    grown.Resize(2, 1);
    grown.Write(1, 0, 1, 1, std::array<uint8_t, 4>{0, 0, 255, 255});
    Expect(paint(), {{{-40, 0}, Red}, {{40, 0}, Blue}});
}

TEST_F(GraphicsTest, ABlankTextureHoldsRowsOnlyDownToItsLowestWrittenAndShowsRowsWrittenAfterItWasDrawn) {
    Texture tall(1, 200, TextureFormat::Color);
    // Rows are held in blocks of 64, and a blank texture starts with one.
    EXPECT_EQ(tall.HeldRows(), 64);
    const auto paint = [&] {
        return Paint([&](MeshBatch& batch) {
            batch.AddQuads(&tall, std::array<MeshVertex, 4>{{{{-50, -50}, {0, 1}, White, 0},
                                                             {{50, -50}, {1, 1}, White, 0},
                                                             {{50, 50}, {1, 0}, White, 0},
                                                             {{-50, 50}, {0, 0}, White, 0}}});
        });
    };
    // Rows 0 to 19 of the texture on the top tenth of the view, rows 150 to 159 about 28 pixels below the middle.
    Expect(paint(), {{{0, 45}, Black}});
    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                      255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    tall.Write(0, 150, 1, 10, red);
    // The last written row is 159, which needs three blocks of 64.
    EXPECT_EQ(tall.HeldRows(), 192);
    // Row 155 of 200 is 77.5 pixels below the top, at about y = -28.
    Expect(paint(), {{{0, 45}, Black}, {{0, -28}, Red}, {{0, 0}, Black}, {{0, -45}, Black}});
    tall.Resize(2, 100);
    // Never more than the height, even though that is no whole number of blocks.
    EXPECT_EQ(tall.HeldRows(), 100);
}

TEST_F(GraphicsTest, ALineShowsItsWidthItsRoundCornersAndEveryKey) {
    // The first point is given twice and must not upset the line's direction. The line is 70 + 30
    // = 100 long, so a key at 0.2 sits 20 units along, at x = -20. The point (-5, 0) is 35 along
    // and green, and from 50 on all is blue.
    Spawn(R"({"LineRenderer": {"positions": [[-40, 0], [-40, 0], [30, 0], [30, -30]], "startWidth": 20, "endWidth": 20,
        "colorGradient": [[0, "#f00"], [0.2, "#f00"], [0.3, "#0f0"], [0.4, "#0f0"], [0.5, "#00f"]]}})");
    // The corner at (30, 0) is rounded with radius 10: (35, 5) is about 7 away and filled, (38, 8)
    // about 11 and empty. The ends have no caps, so (-43, 0) is black.
    Expect(
        {{{-30, 8}, Red}, {{-30, 11}, Black}, {{-5, 0}, Green}, {{35, 5}, Blue}, {{38, 8}, Black}, {{-43, 0}, Black}});
}

TEST_F(GraphicsTest, ATrailFollowsItsObjectAndFades) {
    const Ref<SceneObject> object = Spawn(R"({"TrailRenderer": {"time": 0.5, "startWidth": 6, "endWidth": 6}})");
    // One unit a frame makes 60 a second, so a trail of 0.5 s is 30 long and ends near x = 15.
    for (int x = -45; x <= 45; ++x) {
        object->transform->SetPosition(Vector2(x, 0));
        RunFrames();
    }
    Expect({{{40, 0}, White}, {{18, 0}, White}, {{12, 0}, Black}});
    // Longer than the trail's time, so all of it has faded although the object stands still at 45.
    RunSeconds(0.6);
    Expect({{{43, 0}, Black}});
}

TEST_F(GraphicsTest, AConcaveWallIsFilledAndOnlyItsFloorsHaveTheTopBand) {
    // Times the scale of 4 this is an L: a wall from x = -28 to -16 and a floor whose top is at y
    // = -16. (20, 20) lies in its notch and must stay empty. The green band shows below the two
    // upward faces, at y = 28 and y = -16, and the other sides get the rim.
    Spawn(R"({"scale": 4, "SpriteShapeRenderer": {"shape": "shapes/Wall", "fillColor": "#000", "edgeColor": "#0f0",
        "spline": {"points": [{"position": [-7, 7]}, {"position": [-4, 7]}, {"position": [-4, -4]},
                              {"position": [7, -4]}, {"position": [7, -7]}, {"position": [-7, -7]}]}}})");
    camera->backgroundColor = Blue;
    // The bands lie inside the outline: the floors' light strip, and the dark rim that tints green to this.
    const Color rim{0, 34 / 255.f, 0};
    Expect({{{-22, 21}, Green},
            {{6, -23}, Green},
            {{-22, -27}, rim},
            {{-27, 0}, rim},
            {{-22, 0}, Black},
            {{-22, 30}, Blue},
            {{20, 20}, Blue},
            {{-22, -31}, Blue}});
}

TEST_F(GraphicsTest, SolidsHideEachOtherByDepthInPerspective) {
    camera->orthographic = false;
    // The far cube is larger and has the higher sorting order, so drawing by order alone would put
    // it over the near one. Depth must keep red in the middle and green beside it.
    for (const auto& [z, color] : {std::pair(0, "#f00"), {100, "#0f0"}}) {
        Spawn(fmt::format(
            R"({{"position": [0, 0, {}], "scale": {}, "MeshFilter": {{"mesh": "meshes/Cube"}}, "MeshRenderer":
            {{"material": "materials/Solid", "sortingOrder": {}, "properties": {{"colors": {{"_Color": "{}"}}}}}}}})",
            z, 20 + z, z, color));
    }
    const Pixels pixels = screen.Capture();
    EXPECT_GT(pixels.At(50, 50).r, 220);
    EXPECT_GT(pixels.At(70, 50).g, 220);
}

TEST_F(GraphicsTest, AGradientBackgroundFillsItsCameraBehindTheSolidsAndBeneathTheSprites) {
    camera->orthographic = false;
    camera->farClipPlane = 500;
    const Ref<GradientBackground> background = camera->sceneObject->AddComponent<GradientBackground>();
    background->gradient = Gradient::Between(Red, Blue);
    Spawn(R"({"position": [0, 0, 0], "scale": 20, "MeshFilter": {"mesh": "meshes/Cube"}, "MeshRenderer":
        {"material": "materials/Solid", "properties": {"colors": {"_Color": "#0f0"}}}})");
    Show(Swatch(White, 6), R"({"position": [30, 30, 0], "SpriteRenderer": {}})");
    const Pixels pixels = screen.Capture();
    EXPECT_GT(pixels.At(50, 50).g, 100) << "the cube stands in front";
    // Row 95 is near the bottom, since rows count from the top.
    EXPECT_GT(pixels.At(5, 95).r, 200) << "red at the bottom";
    EXPECT_GT(pixels.At(5, 5).b, 200) << "blue at the top";
    // In perspective the sprite at (30, 30) lands about 26 pixels from the middle and not 30.
    EXPECT_EQ(pixels.At(76, 24), Pixel(255)) << "a sprite is drawn over it";
    for (const GradientType type : {GradientType::Horizontal, GradientType::RadialAspectFitWidth}) {
        background->gradientType = type;
        const Pixels seen = screen.Capture();
        const auto redness = [&](int x, int y) { return seen.At(x, y).r; };
        if (type == GradientType::Horizontal)
            EXPECT_GT(redness(2, 50), redness(97, 50) + 150);
        else
            EXPECT_GT(redness(50, 20), redness(1, 1) + 60) << "the centre starts the gradient";
    }
}

TEST_F(GraphicsTest, BlitMakesATintedCopyTheRightWayUp) {
    // The first row is the top one, opaque white, and the second is transparent. A copy turned
    // upside down would swap the two probes.
    const Sprite source(std::make_shared<Texture>(Pixels{1, 2, {Pixel(255), Pixel(0)}}, Texture::Sampling{}));
    Material material;
    material.SetMainColor(Green);
    Show(screen.graphics.Blit(source, &material), R"({"scale": 40, "SpriteRenderer": {}})");
    Expect({{{0, 30}, Green}, {{0, -30}, Black}});
}

TEST_F(GraphicsTest, SkippedLevelsDrawAFileAtHalfItsDetailUntilTheyAreTakenBack) {
    // Columns of red and blue a texel wide, which halving mixes into purple.
    Pixels stripes{8, 8, {}};
    for (int i = 0; i < 64; ++i) stripes.data.push_back(i % 2 ? Pixel(0, 0, 255, 255) : Pixel(255, 0, 0, 255));
    const TemporaryFolder folder;
    // The texture is made from a file and not from pixels, since it is a file's detail that the
    // skipped levels cut.
    stripes.SavePng(folder.Path() / "stripes.png");
    const Sprite sprite(std::make_shared<Texture>(folder.Path() / "stripes.png", 8, 8, Texture::Sampling{}));
    // The middle of the first column, on a view of 100 x 100 pixels.
    const Probe red{{-44, 0}, Red}, purple{{-44, 0}, {0.5f, 0, 0.5f}};
    const auto paint = [&] {
        return Paint([&](MeshBatch& batch) { batch.AddSprite(sprite, {-50, -50, 100, 100}, {}); });
    };

    Expect(paint(), {red});
    // Changed after the texture was drawn, so one already in use must follow the setting, both
    // down and back up.
    screen.graphics.SetSkippedTextureLevels(1);
    Expect(paint(), {purple});
    screen.graphics.SetSkippedTextureLevels(0);
    Expect(paint(), {red});
}

TEST_F(GraphicsTest, DebugLinesLastTheirDuration) {
    DebugDraw::SetShowsLines(true);
    // Half units put the lines on pixel centres: y = 10.5 is the middle of the row that the probe
    // at 10 reads.
    DebugDraw::Line({-20, 10.5f}, {20, 10.5f}, Red, 1);
    // Without a duration the line is seen in the next capture and is gone half a second later.
    DebugDraw::Line({-20, 0.5f}, {20, 0.5f}, Green);
    Expect({{{0, 10}, Red}, {{0, 0}, Green}});
    RunSeconds(0.5);
    Expect({{{0, 10}, Red}, {{0, 0}, Black}});
    // Brings the time to 1.1 s, past the red line's 1 s.
    RunSeconds(0.6);
    Expect({{{0, 10}, Black}});
}

}  // namespace
}  // namespace Inkvale
