/*
 * Renders whole showcase scenes and compares captures with each other instead of with stored
 * pictures. One test compares two resolutions, the other two positions of the screen within its
 * window.
 */
#include "engine/base/FrameLoop.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

using ShowcaseTest = EngineTest;

// Also holds the frame to at most 30 draw calls at either size.
Pixels CaptureAt(int width, int height) {
    TestScreen screen(width, height);
    FrameLoop::RunFrame(0);
    Pixels pixels = screen.Capture();
    EXPECT_LE(screen.graphics.DrawCalls(), 30);
    return pixels;
}

TEST_F(ShowcaseTest, TheValleyLooksTheSameAtTwiceTheSize) {
    Instantiate("templates/showcase/Valley");
    RunSeconds(0.5);
    const Pixels small = CaptureAt(540, 960), large = CaptureAt(1080, 1920);
    EXPECT_LT(glm::distance(Vector3(small.At(270, 900)), Vector3(0x4a, 0x3f, 0x73)), 30) << "the wall";

    int differing = 0;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vector3 mean;
            // Visits the 2 x 2 block of the large capture that covers this small pixel: i = 1 is
            // its right neighbour, i = 2 the one below.
            for (int i = 0; i < 4; ++i) mean += Vector3(large.At(2 * x + i % 2, 2 * y + i / 2)) / 4.f;
            differing += glm::distance(mean, Vector3(small.At(x, y))) > 80;
        }
    }
    // Straight edges of sliced sprites snap to whole pixels.
    EXPECT_LT(differing, small.width * small.height / 100);
}

TEST_F(ShowcaseTest, TheScreenCanLieAnywhereInAWideWindow) {
    Instantiate("templates/showcase/Scenery");
    TestScreen window(200, 100);
    Screen::SetSize(75, 100);
    const Pixels atTheLeft = window.Capture();
    window.graphics.DrawFrame({100, 0});
    EXPECT_LT(glm::distance(Vector4(window.graphics.ReadFrame().At(0, 5)), Vector4(atTheLeft.At(0, 5))), 3);
    // Without this, two blank captures would match and pass.
    EXPECT_GT(atTheLeft.At(0, 5).b, 200);
}

}  // namespace
}  // namespace Inkvale
