#include "core/enums/ShooterColorType.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "presentation/PresentationTest.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

// A figure as large as in a level on a 540 x 960 screen, which shows 224 units from top to bottom.
constexpr int Width = 100, Height = 150;
constexpr float UnitsHigh = Height * 224.f / 960;

class OutfitShapes : public PresentationTest {
protected:
    /// Where the red look of an outfit, with the starting bow and in its setup pose, is dark: its outlines and its
    /// darkest fills, which is what is left of it in a greyscale picture once the colours are alike.
    std::vector<bool> InkOf(const ShooterSkinsSettings::Data& outfit) {
        const Ref<SceneObject> figure = Spawn(R"({"position": [0, -15], "SkeletonAnimation": {
        "skeletonData": "rigs/humanoid", "sortingLayer": "Characters"}})");
        SkeletonAnimation* animation = figure->GetComponent<SkeletonAnimation>().operator->();
        const SkinPointer worn = SkeletonUtility::FindSkin(outfit.FindColorSkin(ShooterColorType::Red), animation);
        const SkinPointer bow = SkeletonUtility::FindSkin("bow_red", animation);
        if (!worn || !bow) return {};
        SkeletonUtility::WearCombinedSkin(*animation, *worn, *bow);
        FrameLoop::RunFrame(0);

        const Pixels picture = screen.Capture();
        std::vector<bool> ink;
        for (const Pixels::Pixel& pixel : picture.data)
            ink.push_back(pixel.r * 0.2126f + pixel.g * 0.7152f + pixel.b * 0.0722f < 80);
        Destroy(figure.operator->());
        FrameLoop::RunFrame(0);
        return ink;
    }

    TestScreen screen{Width, Height};
};

TEST_F(OutfitShapes, AnyTwoOutfitsDifferInShapeAtTheSizeOfALevel) {
    Spawn(fmt::format(
        R"({{"position": [0, 0, -10], "Camera": {{"isMain": true, "orthographicSize": {}, "clearsColor": true,
        "backgroundColor": "#ffffff", "cullingMask": ["Default"]}}}})",
        UnitsHigh / 2));
    const auto& settings = Assets::Require<ShooterSkinsSettings>("settings/skins/ShooterSkinsSettings");
    std::vector<std::pair<std::string, std::vector<bool>>> looks;
    for (const ShooterSkinsSettings::Data& outfit : settings.skinsData) {
        looks.emplace_back(outfit.FindColorSkin(ShooterColorType::Red), InkOf(outfit));
        ASSERT_GT(std::ranges::count(looks.back().second, true), 1000) << looks.back().first << " is not drawn";
    }
    ASSERT_GE(looks.size(), 70u);

    // A recoloured outfit differs in a few stray pixels; a hat or a face of its own in some hundreds. The closest
    // pair of the catalogue, two hats on alike faces, lies at about 1100.
    for (std::size_t a = 0; a < looks.size(); ++a) {
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            int differing = 0;
            for (std::size_t i = 0; i < looks[a].second.size(); ++i)
                differing += looks[a].second[i] != looks[b].second[i];
            EXPECT_GT(differing, 500) << looks[a].first << " and " << looks[b].first << " have the same shape";
        }
    }
}

TEST_F(OutfitShapes, AnIconWearsTheRedThatTheShooterWearsInTheMenu) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"isMain": true, "orthographicSize": 3, "clearsColor": true,
        "backgroundColor": "#ffffff", "cullingMask": ["Default"]}})");
    const auto& settings = Assets::Require<ShooterSkinsSettings>("settings/skins/ShooterSkinsSettings");
    const Ref<SceneObject> icon = Spawn(R"({"SpriteRenderer": {}})");
    const Ref<SpriteRenderer> renderer = icon->GetComponent<SpriteRenderer>();
    renderer->sprite = settings.GetSkinUiSprite(ShooterSkinType::Archer);
    ASSERT_TRUE(renderer->sprite);
    const float height = renderer->LocalBounds().height;
    icon->transform->SetLocalScale(Vector3(6 / height));
    FrameLoop::RunFrame(0);

    const auto near = [](Pixels::Pixel pixel, glm::ivec3 color) {
        return glm::length(glm::vec3(glm::ivec3(pixel) - color)) < 30;
    };
    int red = 0, violet = 0;
    for (const Pixels::Pixel& pixel : screen.Capture().data) {
        red += near(pixel, {0xff, 0x5a, 0x5f});
        violet += near(pixel, {0x8f, 0x6b, 0xff});
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(violet, 0);
}

}  // namespace
}  // namespace Inkvale
