/*
 * Checks the code between the game and the native side: class names and thread attachment on the
 * bridge, callbacks, background notices, popups and the splash. A test puts its own bridge into
 * the platform's services or works with the desktop's notices, dialogs and preferences, then looks
 * at what arrived there. Some effects are immediate and others wait for a frame, so the place of
 * each RunFrames among the checks is part of what is tested.
 */
#include <thread>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "foundation/native/PnActivity.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/native/PnSystemPopupManager.h"
#include "foundation/native/splash/SplashHelper.h"
#include "foundation/native/splash/SplashHelperUtility.h"
#include "platform/PreferenceStore.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemNotices.h"
#include "platform/bridge/TableBridge.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

// Records calls in the order they arrive, with thread attachment in the same list, so that a test
// can see what surrounds a call. The trace has no lock, so another thread must be joined before it
// is read.
struct TracingBridge : TableBridge {
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArguments&) override {
        trace.push_back(fmt::format("{}.{}", className, method));
        // The empty value is read as 0 where the caller asks for an int.
        return {};
    }
    void AttachCurrentThread() override { trace.push_back("attach"); }
    void DetachCurrentThread() override { trace.push_back("detach"); }

    std::vector<std::string> trace;
};

// Empty tags that only select a class. Quiver has no registered name and is addressed by its own,
// while Renamed is given one.
struct Quiver {};
struct Renamed {};

using NativeBridgeTest = EngineTest;

TEST_F(NativeBridgeTest, ClassesAreAddressedByNameAndOtherThreadsAreAttached) {
    ThreadDispatcher::RuntimeInitialize();
    const auto bridge = std::make_shared<TracingBridge>();
    Platform::Services().bridge = bridge;

    PnAndroidJavaSingletone<Renamed>::RegisterClassName("Early");
    EXPECT_EQ(PnAndroidJavaSingletone<Renamed>::CallStatic<int>("a"), 0);
    // The class has already been called as "Early", so this later name has no effect and "b" still
    // goes to the first one.
    PnAndroidJavaSingletone<Renamed>::RegisterClassName("Late");
    PnAndroidJavaSingletone<Renamed>::CallStatic("b");
    // Only this call is wrapped in attach and detach; those from the test's own thread are not.
    std::thread([] { PnAndroidJavaSingletone<Quiver>::CallStatic("c"); }).join();
    EXPECT_THAT(bridge->trace, ElementsAre("com.pennon.Early.Early.a", "com.pennon.Early.Early.b", "attach",
                                           "com.pennon.Quiver.Quiver.c", "detach"));
}

TEST_F(NativeBridgeTest, AnUnknownClassRaises) {
    EXPECT_THROW(PnAndroidJavaSingletone<Quiver>::CallStatic("count"), std::runtime_error);
}

TEST_F(NativeBridgeTest, CallbacksComeAtOnceOrThroughTheScheduler) {
    std::vector<std::string> heard;
    const Callback<std::string, bool> callback = [&](const std::string& text, bool flag) {
        heard.push_back(fmt::format("{} {}", text, flag));
    };
    // A delay, even of 0, sends the call through the scheduler; without one the callback runs
    // inside Invoke. That is why the delayed proxy, though invoked first below, is heard last.
    const auto delayed = PnAndroidJavaCallback::ProxyCallback(callback, 0);
    const auto direct = PnAndroidJavaCallback::ProxyCallback(callback);
    EXPECT_EQ(Scene::Get().ObjectCount(), 1u);

    delayed->Invoke("OnCallback", {"later", false});
    direct->Invoke("OnCallback", {"now", true});
    EXPECT_THAT(heard, ElementsAre("now true"));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("now true", "later false"));
}

TEST_F(NativeBridgeTest, LeavingIsHeardAtOnceAReturnAtTheNextTickAndWhatHandlersStoreIsFlushed) {
    const Object owner;
    std::vector<bool> heard;
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(
        &owner, [&](bool isBackground) { heard.push_back(isBackground); });
    // The handler stores a value while the notice is being delivered. No unflushed change remains
    // afterwards, so the flush must come after the handlers.
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(&owner,
                                                                   [] { Platform::Preferences().SetInt("left", 1); });

    Platform::Notices().EnterBackground();
    EXPECT_FALSE(Platform::Preferences().HasUnflushedChanges());
    Platform::Notices().EnterForeground();
    // The return has been announced but no frame has run, so only the leave is in the list.
    EXPECT_THAT(heard, ElementsAre(true));
    // A return and a leave within one frame: the leave is heard at once, the return at the next tick.
    Platform::Notices().EnterBackground();
    EXPECT_THAT(heard, ElementsAre(true, true));
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    Platform::Notices().EnterForeground();
    // Three frames still deliver the return only once.
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(true, true, false, false));
}

TEST_F(NativeBridgeTest, APopupShowsTheLastButtonOfEachIndex) {
    using Index = PnAndroidButtonOnPopup::ButtonIndex;
    std::string clicked;
    // "First" and "Second" share an index, so the later one takes the place, and "Stray", with the
    // index 3, gets no button. One button is left of the three.
    const PnAndroidButtonOnPopup buttons[] = {{"First", [&] { clicked = "first"; }, Index::Negative},
                                              {"Second", [&] { clicked = "second"; }, Index::Negative},
                                              {"Stray", {}, static_cast<Index>(3)}};
    PnActivity::ShowPopup("Title", "Message", false, buttons, false);
    RunFrames();

    const SystemDialogs::Popup* popup = Platform::Dialogs().OpenPopup();
    ASSERT_TRUE(popup && popup->buttons.size() == 1);
    EXPECT_EQ(popup->buttons[0].label, "Second");
    // Clicking proves that the handler was replaced together with the label.
    popup->buttons[0].onClick();
    EXPECT_EQ(clicked, "second");
}

TEST_F(NativeBridgeTest, SystemPopupsNeedInitializing) {
    // Showing a popup before Initialize is an error of use and throws instead of being ignored.
    EXPECT_THROW(PnSystemPopupManager::ShowPopupWithoutButtons({}, "Wait"), std::logic_error);
    PnSystemPopupManager::Initialize();
    PnSystemPopupManager::ShowPopupWithoutButtons({}, "Wait");
    RunFrames();
    ASSERT_TRUE(Platform::Dialogs().OpenPopup());
    EXPECT_EQ(Platform::Dialogs().OpenPopup()->message, "Wait");
}

TEST_F(NativeBridgeTest, TheSplashIsSizedByItsMode) {
    Screen::SetSize(1000, 2000);
    // The expected side for each mode on a screen of 1000 by 2000: mode 0 keeps the 500 of the
    // image, mode 1 gives the screen's width and mode 2 its height. Any other mode, such as 3
    // below, throws.
    const float sides[] = {500, 1000, 2000};
    for (const int mode : {0, 1, 2})
        EXPECT_EQ(SplashHelperUtility::CalculateSplashSize({500, 500}, mode), Vector2(sides[mode]));
    EXPECT_THROW(SplashHelperUtility::CalculateSplashSize({500, 500}, 3), std::logic_error);

    SplashHelper helper;
    EXPECT_TRUE(helper.LoadSplash());
    EXPECT_NEAR(helper.SplashSize().x, 1000, 0.1f);
}

}  // namespace
}  // namespace Inkvale
