/*
 * Checks the simulated ads of the editor: an interstitial from load to close, the countdown timer,
 * and the arithmetic of the banner's layout. Only the interstitial needs a scene and the driver;
 * the other two tests call their class directly.
 */
#include "app/GameTest.h"
#include "engine/input/InputFeed.h"
#include "foundation/ads/editor/AdvertisingEditorSettings.h"
#include "foundation/ads/editor/BannerView.h"
#include "foundation/ads/editor/EditorAdvertisingServiceImplementor.h"
#include "foundation/ads/editor/SimpleTimer.h"
#include "foundation/ads/services/ModuleImplementors.h"

namespace Inkvale {
namespace {

using EditorAdsTest = GameTest;

TEST_F(EditorAdsTest, AnInterstitialClosesByKeyOrButtonAndLoadsAgain) {
    BootScene(R"({"children": [{"extends": "templates/managers/UiCamera"}]})");
    const auto settings = Make<AdvertisingEditorSettings>();
    settings->supportedModules = static_cast<int>(AdModule::Interstitial);
    const auto service = Make<EditorAdvertisingServiceImplementor>(*settings);
    ASSERT_EQ(service->SupportedAdsModules().size(), 1u);
    auto& ad = dynamic_cast<InterstitialModuleImplementor&>(*service->SupportedAdsModules().front());
    std::vector<AdActionResultType> results;
    ad.OnAdHide.Add(service.get(), [&](const AdReport& report) { results.push_back(report.result); });
    // One round: 2.5 seconds for the ad to load, then a show, after which it is unavailable until
    // it has closed and loaded again.
    const auto show = [&] {
        Run("wait 2.5");
        EXPECT_TRUE(ad.IsAvailable());
        ad.ShowInterstitial("test");
        Run("wait 1");
        EXPECT_FALSE(ad.IsAvailable());
    };
    service->Initialize();

    show();
    // After one second there is no `Close` to press, yet Escape ends the ad with `Success`.
    // `Close` gives `Skip` about 6 seconds in and `Success` about 16 seconds in.
    EXPECT_NE(ErrorOf("press Close"), "");
    InputFeed::KeyDown(KeyCode::Escape);
    show();
    Run("wait 5\npress Close");
    show();
    Run("wait 15\npress Close\nwait 1");

    using enum AdActionResultType;
    EXPECT_THAT(results, testing::ElementsAre(Success, Skip, Success));
}

TEST(SimpleTimerTest, FiresOnceWhenItLandsExactlyOnZero) {
    int calls = 0;
    SimpleTimer timer;
    timer.ResetTimer(1, [&] { ++calls; });
    // Four steps of 0.5 make 2 seconds: the second lands on zero, and the last two must not fire
    // again.
    for (int step = 0; step < 4; ++step) timer.CustomUpdate(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(BannerViewTest, KeepsClearOfTheNotchAndTheHomeButton) {
    CustomBannerSettings settings;
    settings.currentDeviceDPI = DeviceDPI::Custom;
    const auto shift = [&](BannerPosition position, DeviceOrientation orientation) {
        settings.position = position;
        return BannerView::LayOut(settings, orientation).positionShift;
    };
    EXPECT_EQ(shift(BannerPosition::Bottom, DeviceOrientation::Portrait), Vector2(0, 75 + 44));
    // Shifts point inward, so a top or right edge makes them negative. In landscape the 63 moves
    // from the vertical to the horizontal part.
    EXPECT_EQ(shift(BannerPosition::TopLeft, DeviceOrientation::Portrait), Vector2(480, -75 - 63));
    EXPECT_EQ(shift(BannerPosition::BottomRight, DeviceOrientation::LandscapeLeft), Vector2(-480 - 63, 75 + 44));
}

}  // namespace
}  // namespace Inkvale
