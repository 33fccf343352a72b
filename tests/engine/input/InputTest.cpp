/*
 * Checks how raw reports from InputFeed become the state that Input shows for one frame. Reports
 * are fed between frames, and running a frame turns them into touches and keys. Several reports
 * may come before one frame, so the cases look at which are merged, which are spread over later
 * frames and which are left out.
 */
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class InputTest : public EngineTest {
protected:
    /// The touches of the next frame, as "id phase x" joined by commas.
    static std::string NextFrame() {
        RunFrames();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            text += fmt::format("{}{} {} {}", text.empty() ? "" : ", ", touch.fingerId, touch.phase, touch.position.x);
        }
        return text;
    }
};

TEST_F(InputTest, AHeldFingerReportsInEveryFrame) {
    InputFeed::FingerDown({1, 0});
    EXPECT_EQ(NextFrame(), "0 Began 1");
    EXPECT_EQ(NextFrame(), "0 Stationary 1");
    InputFeed::FingerMove({2, 0});
    InputFeed::FingerMove({5, 0});
    // Both moves fall into one frame and are merged: the last position counts, and the delta spans
    // them both, 5 - 1 = 4.
    EXPECT_EQ(NextFrame(), "0 Moved 5");
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(4, 0));
    InputFeed::FingerUp({6, 0});
    EXPECT_EQ(NextFrame(), "0 Ended 6");
    EXPECT_EQ(NextFrame(), "");
    // The pointer stays where the last finger was lifted.
    EXPECT_EQ(Input::PointerPosition(), Vector2(6, 0));
}

TEST_F(InputTest, TapsShorterThanAFrameAreAllShownInOrder) {
    for (const bool isMultiTouch : {true, false}) {
        Input::SetMultiTouchEnabled(isMultiTouch);
        // Both taps are reported before any frame runs. They come out one phase per frame, since a
        // finger that began and ended in the same frame would hide the tap from code that looks
        // once a frame.
        for (const float x : {1, 3}) {
            InputFeed::FingerDown({x, 0});
            InputFeed::FingerUp({x + 1, 0});
        }
        for (const char* frame : {"0 Began 1", "0 Ended 2", "0 Began 3", "0 Ended 4", ""})
            EXPECT_EQ(NextFrame(), frame);
    }
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    InputFeed::FingerDown({1, 0}, 70);
    InputFeed::FingerDown({2, 0}, 80);
    // Touches get small ids of their own, 0 and 1, in place of the 70 and 80 they were reported
    // with.
    EXPECT_EQ(NextFrame(), "0 Began 1, 1 Began 2");
    InputFeed::FingerUp({1, 0}, 70);
    EXPECT_EQ(NextFrame(), "0 Ended 1, 1 Stationary 2");

    Input::SetMultiTouchEnabled(false);
    InputFeed::FingerDown({3, 0}, 90);
    InputFeed::FingerUp({2, 0}, 80);
    // Finger 80 was down before multi-touch was switched off, so it still gets its end. Finger 90
    // came down while 80 was held and stays ignored, even when it moves after 80 is gone.
    EXPECT_EQ(NextFrame(), "1 Ended 2");
    InputFeed::FingerMove({4, 0}, 90);
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, AResetHidesTheFrameAndStillClosesTheTouch) {
    InputFeed::FingerDown({1, 0});
    InputFeed::KeyDown(KeyCode::Space);
    RunFrames();
    Input::ResetInputAxes();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // The touch is closed as canceled one frame after the reset, so that code following it is not
    // left waiting. The real lift that comes later then reports nothing.
    EXPECT_EQ(NextFrame(), "0 Canceled 1");
    InputFeed::FingerUp({1, 0});
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, KeysChangeForOneFrameAndRepeatsAreOnlyTyped) {
    const auto nextState = [] {
        RunFrames();
        const KeyCode key = KeyCode::Backspace;
        return std::array{Input::GetKeyDown(key), Input::GetKeyTyped(key), Input::GetKey(key), Input::GetKeyUp(key)};
    };
    InputFeed::KeyDown(KeyCode::Backspace);
    EXPECT_EQ(nextState(), (std::array{true, true, true, false}));
    EXPECT_EQ(nextState(), (std::array{false, false, true, false}));
    // A second press without a release between them is an auto-repeat: it counts as typed but not
    // as a new press.
    InputFeed::KeyDown(KeyCode::Backspace);
    EXPECT_EQ(nextState(), (std::array{false, true, true, false}));
    InputFeed::CancelAll();
    // Canceling counts as letting go, so the held key shows its release for one frame.
    EXPECT_EQ(nextState(), (std::array{false, false, false, true}));
}

TEST_F(InputTest, AKeyIsTypedWithTheModifiersThatWereDownAtItsOwnPress) {
    using Report = std::function<void()>;
    const auto down = [](KeyCode key) -> Report { return [key] { InputFeed::KeyDown(key); }; };
    const auto up = [](KeyCode key) -> Report { return [key] { InputFeed::KeyUp(key); }; };
    const auto frame = [] { RunFrames(); };
    const KeyCode a = KeyCode::A, control = KeyCode::RightControl, shift = KeyCode::LeftShift;
    struct Case {
        const char* name;
        std::vector<Report> reports;
        /// As Control+A, as Shift+A, and as an A.
        std::array<bool, 3> typed;
    };
    const std::vector<Case> cases{
        {"a chord within one poll", {down(control), down(a), up(a), up(control)}, {true, false, true}},
        {"Control held from a frame before", {down(control), frame, down(a)}, {true, false, true}},
        {"both modifiers", {down(shift), down(control), down(a), up(a), up(control), up(shift)}, {true, true, true}},
        {"the window's word for it", {[] { InputFeed::KeyDown(KeyCode::A, {.shift = true}); }}, {false, true, true}},
        {"Control let go before the A", {down(control), up(control), down(a), up(a)}, {false, false, true}},
        {"Control pressed after the A", {down(a), down(control), up(control), up(a)}, {false, false, true}},
        {"an auto-repeat once Control is down", {down(a), frame, down(control), down(a)}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Report& report : c.reports) report();
        // Runs the reports not yet seen by a frame. In some cases all keys are up again by its
        // end, so the answer must come from the moment of the press and not from the keys held
        // now.
        RunFrames();
        EXPECT_EQ((std::array{Input::GetKeyTyped(a, {.control = true}), Input::GetKeyTyped(a, {.shift = true}),
                              Input::GetKeyTyped(a)}),
                  c.typed);
        // Lets go of what a case left held, so that it is not taken for a modifier or an
        // auto-repeat in the next one.
        InputFeed::CancelAll();
        RunFrames();
        EXPECT_FALSE(Input::GetKeyTyped(a, {}));
    }
}

}  // namespace
}  // namespace Inkvale
