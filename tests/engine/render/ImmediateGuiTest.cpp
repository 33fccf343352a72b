/*
 * Runs a Dear ImGui panel through engine frames, first checking that its button stands out from
 * the background, then pressing and releasing a finger on it. The registered callback adds up the
 * clicks by reference.
 */
#include <imgui.h>

#include "engine/input/InputFeed.h"
#include "engine/render/ImmediateGui.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using ImmediateGuiTest = EngineTest;

TEST_F(ImmediateGuiTest, AButtonIsDrawnAndTakesATap) {
    TestScreen screen(200, 400);
    Object panel;
    int clicks = 0;
    ImmediateGui::OnGui().Add(&panel, [&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({200, 100});
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
        clicks += ImGui::Button("Go", {150, 60});
        ImGui::End();
    });
    const auto drawFrames = [&] {
        for (int i = 0; i < 2; ++i) {
            RunFrames();
            screen.Capture();
        }
    };
    drawFrames();
    EXPECT_GT(screen.Capture().At(40, 40).b, screen.Capture().At(40, 360).b + 30);
    // Touches count y from the bottom, captures from the top: 400 - 360 = 40, inside the button.
    InputFeed::FingerDown({40, 360});
    drawFrames();
    InputFeed::FingerUp({40, 360});
    drawFrames();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Inkvale
