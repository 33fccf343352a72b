#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "targets/TargetsTest.h"

namespace Inkvale {
namespace {

using EnemyColours = TargetsTest;

/// The lightness that a greyscale picture gives the figure's own colour around its feet at `x`, `y`: the mean
/// Rec. 709 luma of its strongly coloured pixels, which leaves out the ink outlines and the pale sky.
std::optional<float> FigureLightness(const Pixels& frame, Vector2 feet) {
    const Camera& camera = *Camera::Main();
    const Vector2 low = camera.WorldToScreenPoint(feet + Vector2(-6, 1));
    const Vector2 high = camera.WorldToScreenPoint(feet + Vector2(6, 25));
    float sum = 0;
    int count = 0;
    for (int y = frame.height - int(high.y); y < frame.height - int(low.y); ++y) {
        for (int x = int(low.x); x < int(high.x); ++x) {
            const Vector3 colour = Vector3(Vector4(frame.At(x, y))) / 255.f;
            const float brightest = std::max({colour.r, colour.g, colour.b});
            const float saturation = 1 - std::min({colour.r, colour.g, colour.b}) / brightest;
            if (brightest < 0.45f || saturation < 0.45f) continue;
            sum += glm::dot(colour, Vector3(0.2126f, 0.7152f, 0.0722f)) * 255;
            ++count;
        }
    }
    // A figure is some hundreds of pixels of its colour at this size; fewer means it was not found.
    if (count < 200) return std::nullopt;
    return sum / float(count);
}

TEST_F(EnemyColours, TheThreeEnemyColoursStayApartInGrey) {
    Boot("--pref main_drw_tutorial=1");
    Play("colors");
    Wait(1);
    const std::filesystem::path file = saves.Path() / "colours.png";
    Run("shot " + file.string());
    const Pixels frame = Pixels::LoadPng(file);

    std::map<std::string, float> lightness;
    const Json state = Run("state");
    for (const Json& target : state.At("level").At("targets").AsArray()) {
        if (target.At("type").AsString() != "Enemy") continue;
        const std::string color = target.At("color").AsString();
        const std::optional<float> value = FigureLightness(frame, {target.At("x").AsFloat(), target.At("y").AsFloat()});
        ASSERT_TRUE(value) << "the " << color << " enemy";
        lightness[color] = *value;
    }
    ASSERT_EQ(lightness.size(), 3u);
    // Red is the darkest and green the lightest, a tenth of the range apart, so that a player who cannot tell the
    // hues still sees three values.
    EXPECT_GT(lightness["Blue"] - lightness["Red"], 25) << lightness["Red"] << " " << lightness["Blue"];
    EXPECT_GT(lightness["Green"] - lightness["Blue"], 25) << lightness["Blue"] << " " << lightness["Green"];
}

}  // namespace
}  // namespace Inkvale
