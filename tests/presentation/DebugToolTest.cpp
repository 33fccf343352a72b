/*
 * Unlocks the debug console by pressing corner buttons in the configured order, then tries the
 * gesture that opens it. The configuration is a shared instance, and a test that changes it does
 * so before enabling the tool.
 */
#include "presentation/PresentationTest.h"
#include "presentation/debug/DebugConsole.h"
#include "presentation/debug/DebugTool.h"
#include "presentation/debug/TouchSequenceConfig.h"

namespace Inkvale {

namespace {

class DebugToolTest : public PresentationTest {
protected:
    void PressCorners(const std::vector<SequenceStep>& steps) {
        // The button's name comes from the corner, as in "DebugTopRight".
        for (const SequenceStep& step : steps) ASSERT_TRUE(Press("Debug" + EnumName(step.corner)));
    }
    static bool OpensOnGesture() {
        RunSeconds(1);
        for (int tap = 0; tap < 3; ++tap) Tap({80, 880});
        return DebugTool::Instance().Console().IsOpen();
    }
};

TEST_F(DebugToolTest, OnlyTheUnbrokenSequenceUnlocksTheConsole) {
    DebugTool::Instance().Enable();
    const std::vector<SequenceStep> sequence = TouchSequenceConfig::Instance()->sequence;
    std::vector<SequenceStep> broken = sequence;
    // Puts one extra corner before the last step: all the right presses occur, in order, but not
    // in an unbroken row. The configured sequence must not be empty here.
    broken.insert(broken.end() - 1, {Corner::TopRight});
    PressCorners(broken);
    EXPECT_FALSE(OpensOnGesture());

    PressCorners(sequence);
    // Once unlocked, the corner no longer takes presses.
    EXPECT_FALSE(Press("DebugTopLeft"));
    EXPECT_TRUE(OpensOnGesture());
}

TEST_F(DebugToolTest, AnEmptySequenceIsReportedAndIgnoresTaps) {
    TouchSequenceConfig::Instance()->sequence.clear();
    DebugTool::Instance().Enable();
    PressCorners({{Corner::TopLeft}});
    EXPECT_THAT(logLines, testing::Contains("You have invalid config, debug panel will not work"));
    EXPECT_FALSE(OpensOnGesture());
}

}  // namespace

}  // namespace Inkvale
