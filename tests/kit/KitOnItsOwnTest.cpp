#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "foundation/consent/popup/GDPRWindowController.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/program/GameApp.h"
#include "foundation/services/Services.h"
#include "kit/KitAdsManager.h"
#include "kit/KitFlowHost.h"
#include "kit/KitIngameScreen.h"
#include "kit/KitSoundService.h"
#include "kit/RegisterKitFlowTypes.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TemporaryFolder.h"
#include "platform/desktop/sdks/SimulatedAdView.h"

namespace Inkvale {
namespace {

/// The kit's program as it runs, with nothing of the game linked or registered: this test program links the kit's
/// layer only, so a type, a service or a document of the game's that the kit's flow still needed would fail here.
class KitOnItsOwnTest : public testing::Test {
protected:
    KitOnItsOwnTest() : app(DesktopServices::Inert(saves.Path()), &RegisterKitProgramTypes) {
        app.Start(KitFlowHost::Scene);
    }

    /// Runs frames of a thirtieth of a second until `shown` holds, for at most a minute of the game's time.
    template <class Test>
    bool RunUntil(Test shown) {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            if (shown()) return true;
            app.RunFrame(1.0 / 30.0);
        }
        return shown();
    }

    /// From the first-run popup, accepted, into the round.
    testing::AssertionResult ReachTheRound() {
        Ref<GDPRWindowController> popup;
        if (!RunUntil([&] {
                popup = Scene::Get().Find<GDPRWindowController>();
                return popup != nullptr;
            }))
            return testing::AssertionFailure() << "no first-run popup";
        if (!popup->AcceptButton()) return testing::AssertionFailure() << "the popup has no accept button";
        popup->AcceptButton()->Click();
        if (!RunUntil([] { return Scene::Get().Find<KitIngameScreen>() != nullptr; }))
            return testing::AssertionFailure() << "no round after the popup";
        return testing::AssertionSuccess();
    }

    TemporaryFolder saves;
    std::vector<std::string> errors;
    LogListener errorListener{[this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
    }};
    GameApp app;
};

TEST_F(KitOnItsOwnTest, ItsFlowStartsOnItsOwnServicesAndGoesFromTheFirstRunPopupIntoTheRound) {
    EXPECT_TRUE(ReachTheRound());
    EXPECT_TRUE(dynamic_cast<KitAdsManager*>(Services::AdvertisingManager().Get()));
    EXPECT_TRUE(dynamic_cast<KitSoundService*>(Services::SoundManager().Get()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The kit has no rules for when an interstitial may come, so it offers none even when the ad module's own rules would
// show one; a video plays, and the sound waits under it.
TEST_F(KitOnItsOwnTest, ItsAdsOfferVideosButNoInterstitialAndTheSoundPausesUnderAVideo) {
    ASSERT_TRUE(ReachTheRound());
    const Ref<KitAdsManager> ads = dynamic_cast<KitAdsManager*>(Services::AdvertisingManager().Get());
    ASSERT_TRUE(ads);
    ASSERT_TRUE(RunUntil([&] {
        return ads->AdvertisingManager::IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial");
    }));
    EXPECT_FALSE(ads->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "9ChestInterstitial"));
    ASSERT_TRUE(
        RunUntil([&] { return ads->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "ResultCoinsReward"); }));

    std::optional<AdActionResultType> result;
    ads->TryShowAdByModule(AdModule::RewardedVideo, "ResultCoinsReward",
                           [&](AdActionResultType shown) { result = shown; });
    Ref<SimulatedAdView> card;
    ASSERT_TRUE(RunUntil([&] {
        card = Scene::Get().Find<SimulatedAdView>();
        return card != nullptr;
    }));
    EXPECT_TRUE(Audio::IsPaused());
    ASSERT_TRUE(RunUntil([&] { return card->IsOver(); }));
    card->transform->Find("CloseAd")->GetComponent<Button>()->Click();
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, AdActionResultType::Success);
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Inkvale
