/*
 * Checks that a Gradient is read from each of its JSON forms, evaluates correctly and survives
 * being written and read again.
 */
#include <gtest/gtest.h>

#include "engine/base/Fields.h"
#include "engine/render/Gradient.h"

namespace Inkvale {
namespace {

TEST(GradientTest, EvaluatesEveryFormWithKeysInAnyOrder) {
    // Colours without times are spread evenly: of three, the second sits at 0.5, so 0.25 lies
    // halfway between the first two. Where two keys share a time, the later one counts from that
    // time on.
    const struct {
        const char* json;
        float time;
        Color expected;
    } cases[] = {
        {R"({})", 0.5f, {1, 1, 1, 1}},
        {R"("#ff000000")", 0.5f, {1, 0, 0, 0}},
        {R"(["#f00", "#0000ff00", "#fff"])", 0.25f, {0.5f, 0, 0.5f, 0.5f}},
        {R"([[1, "#fff"], [0, "#f00"], [0.5, "#000"]])", 0.75f, {0.5f, 0.5f, 0.5f, 1}},
        {R"([[0, "#000"], [0.5, "#f00"], [0.5, "#00f"], [1, "#000"]])", 0.25f, {0.5f, 0, 0, 1}},
        {R"([[0, "#000"], [0.5, "#f00"], [0.5, "#00f"], [1, "#000"]])", 0.5f, {0, 0, 1, 1}},
        {R"({"colors": [[0.9, "#0f0"]], "alphas": [[0.5, 0], [1, 1]]})", 0.25f, {0, 1, 0, 0}},
    };
    for (const auto& [json, time, expected] : cases) {
        const auto gradient = FromJson<Gradient>(Json::Parse(json));
        // Compared as hex, which rounds away small float differences.
        EXPECT_EQ(gradient.Evaluate(time).ToHex(), expected.ToHex()) << json;
        EXPECT_EQ(FromJson<Gradient>(ToJson(gradient)), gradient) << json;
    }
}

}  // namespace
}  // namespace Inkvale
