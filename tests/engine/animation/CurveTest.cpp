/*
 * Checks how curves are read from JSON, evaluated, stored again and smoothed.
 */
#include <gmock/gmock.h>

#include "engine/animation/Curve.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

Curve Parse(std::string_view text) {
    return FromJson<Curve>(Json::Parse(text), ReadOptions::Content());
}

TEST(Curve, ReadsEveryContentFormAndSurvivesStoring) {
    // Flat tangents at both ends give 3t² - 2t³, which is 0.15625 at 0.25. Past the last key its
    // value holds, and of two keys at one time the later one counts.
    const struct {
        const char* text;
        float time, value;
    } cases[] = {
        {"2.5", 7, 2.5f},
        {"null", 0.5f, 0},
        {"\"InQuad\"", 0.5f, 0.25f},
        {"[[0, 0], [2, 1]]", 0.5f, 0.25f},
        {"[[0, 0], [2, 1]]", 9, 1},
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
        {"[[0, 0], [0.2, 1], [0.8, 1], [1, 0]]", 0.4f, 1},
        {"[[0, 0], [0.5, 0], [0.5, 1], [1, 1]]", 0.5f, 1},
    };
    for (const auto& [text, time, value] : cases) {
        EXPECT_NEAR(Parse(text).Evaluate(time), value, 1e-5) << text;
        EXPECT_EQ(FromJson<Curve>(ToJson(Parse(text))), Parse(text)) << text;
    }
    // An unknown name, keys that go back in time and a key of three numbers are refused.
    for (const char* bad : {"\"Wobbly\"", "[[1, 0], [0, 1]]", "[[0, 0, 1]]"})
        EXPECT_THROW(Parse(bad), FieldError) << bad;
}

TEST(Curve, SmoothTangentsKeepPointsOnALineStraight) {
    Curve curve;
    // The keys are added out of order, and all lie on a line of slope 3. Smoothing must not bend
    // it, so 0.25 gives 0.75.
    for (const float time : {2.f, 0.f, 1.f}) curve.AddKey(time, time * 3);
    curve.SmoothTangents();
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.75f, 1e-5);
    EXPECT_NEAR(curve.Evaluate(1.75f), 5.25f, 1e-5);
}

}  // namespace
}  // namespace Inkvale
