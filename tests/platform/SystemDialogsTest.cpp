/*
 * Checks which touches still reach the game while a popup or a toast is shown. Fingers go in
 * through the input feed, frames are run, and the game's own touch count tells whether the dialogs
 * kept the touch.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/ImmediateGui.h"
#include "platform/Platform.h"
#include "platform/SystemDialogs.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

class SystemDialogsTest : public EngineTest {
protected:
    /// Whether the game saw the finger come down.
    static bool Tap(Vector2 point) {
        // The touch is read while the finger is down; the frames after its release let the next
        // tap start anew.
        InputFeed::FingerDown(point);
        RunFrames();
        const bool isSeen = Input::TouchCount() > 0;
        InputFeed::FingerUp(point);
        RunFrames();
        return isSeen;
    }

    SystemDialogs& dialogs = Platform::Dialogs();
};

TEST_F(SystemDialogsTest, PopupsTakeEveryTouchUntilTheLastIsClosed) {
    std::string clicked;
    dialogs.ShowPopup({.buttons = {{"Yes", [&] { clicked += "yes"; }}, {"No", [&] { clicked += "no"; }}}});
    dialogs.ShowPopup({.title = "second", .isCancelable = true});

    EXPECT_FALSE(Tap({1, 1}));
    // Buttons count from 0, so this is "No". The first popup is still open, as the tap outside did
    // not close it.
    EXPECT_FALSE(Tap(dialogs.ButtonRect(1).Center()));
    EXPECT_EQ(clicked, "no");
    ASSERT_EQ(dialogs.OpenPopup()->title, "second");
    // Closes the cancelable popup but is itself still kept from the game; only the next tap gets
    // through.
    EXPECT_FALSE(Tap({1, 1}));
    EXPECT_TRUE(Tap({1, 1}));
}

TEST_F(SystemDialogsTest, AToastBlocksNothingAndThenCostsNothing) {
    dialogs.ShowToast("Saved");
    EXPECT_TRUE(Tap({270, 144}));
    EXPECT_TRUE(ImmediateGui::IsInUse());
    // Outlasts the toast, after which the immediate GUI must be out of use again.
    RunSeconds(3);
    EXPECT_EQ(dialogs.Toast(), "");
    EXPECT_FALSE(ImmediateGui::IsInUse());
}

}  // namespace
}  // namespace Inkvale
