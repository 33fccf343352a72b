#include "ads/AdPlaceKeys.h"
#include "ads/AdsLimiter.h"
#include "ads/manager/AdvertisingManager.h"
#include "ads/mediation/MaxAdvertisingServiceImplementor.h"
#include "ads/mediation/PnMaxSettings.h"
#include "ads/services/EventAdsImplementor.h"
#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "core/services/IAdsHelperService.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {
namespace {

using enum AdActionResultType;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    void Start(const std::string& options = "") {
        BootNewPlayer(options);
        Run("until state Playing\nwait 2\nevents");
        answers.clear();
    }

    void AskForVideo() {
        AdvertisingManager::Instance()->TryShowAdByModule(
            AdModule::RewardedVideo, AdsVideoPlaceKeys::CurrencyBonus,
            [this](AdActionResultType result) { answers.push_back(result); });
    }

    /// Of the journal since the last look.
    std::vector<Json> Entries(std::string_view prefix) {
        std::vector<Json> entries = Run("events").At("events").AsArray();
        std::erase_if(entries, [&](const Json& entry) { return !entry.At("name").AsString().starts_with(prefix); });
        return entries;
    }

    std::vector<AdActionResultType> answers;
};

TEST_F(AdsTest, WhateverAVideoDoesItIsAnsweredOnceAndTheGameGoesOn) {
    const std::pair<std::string, AdActionResultType> cases[] = {{"--ads finish", Success},
                                                                {"--ads skip", Skip},
                                                                {"--ads nofill", NotAvailable},
                                                                {"--ads fail", Error},
                                                                {"--offline", NoInternet}};
    for (const auto& [options, expected] : cases) {
        SCOPED_TRACE(options);
        Start(options);
        AskForVideo();
        Run("wait 0.2\nbackground\nclock 100\nforeground\nwait 8");
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsPaused());
        EXPECT_FALSE(AdvertisingManager::Instance()->IsFullScreenAdShowing());
    }
}

TEST_F(AdsTest, TheCardPausesTheGameCoversItAndPaysOnlyAtItsEnd) {
    Start("--ads manual");
    for (const double seconds : {4.0, 60.0}) {
        AskForVideo();
        driver->Wait(seconds);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(Audio::IsPaused());
        EXPECT_EQ(Run("state").At("buttons"), Json::Parse(R"(["CloseAd"])"));
        AskForVideo();
        Run("press CloseAd\nwait 2");
    }
    EXPECT_THAT(answers, ElementsAre(NotAvailable, Skip, NotAvailable, Success));
}

TEST_F(AdsTest, TheBannerGivesWayToAVideoWhichIsReportedUnderItsOwnPlacement) {
    for (const std::string mode : {"finish", "fail"}) {
        SCOPED_TRACE(mode);
        Start("--ads " + mode);
        Run("advance 1\nwait 30\nstate\nexpect /banner true\nevents");
        AskForVideo();
        if (mode == "finish") Run("wait 1\nstate\nexpect /banner false");
        Run("wait 6\nstate\nexpect /banner true\nevents");
        if (mode == "finish")
            Run(R"(expect /events {"name": "video_ads_watch", "data": {"placement": "currency_bonus", "result": "watched"}})");
    }
}

TEST_F(AdsTest, TheBannerStaysAwayUntilEveryLockIsLifted) {
    Start();
    Run("advance 1\nwait 30\nstate\nexpect /banner true");
    const auto manager = AdvertisingManager::Instance();
    manager->LockAd(AdModule::Banner, "shop");
    manager->LockAd(AdModule::Banner, "shop");
    manager->UnlockAd(AdModule::Banner, "shop");
    Run("wait 31\nstate\nexpect /banner false");
    manager->UnlockAd(AdModule::Banner, "shop");
    Run("wait 0.1\nstate\nexpect /banner true");
}

TEST_F(AdsTest, EitherStoredSwitchAnswersAVideoAtOnceWithoutAnAd) {
    for (const std::string key : {"VideoAvailability", "InterstitialAvailabilityKey"}) {
        SCOPED_TRACE(key);
        Start("--pref " + key + "=1");
        AskForVideo();
        EXPECT_THAT(answers, ElementsAre(Success));
        EXPECT_FALSE(AdvertisingManager::Instance()->IsFullScreenAdShowing());
    }
}

TEST_F(AdsTest, ASkippedVideosCooldownOutlastsARestartButNotAClockSetBack) {
    const auto isOffered = [](const char* placement) {
        return AdvertisingManager::Instance()->IsAdModuleByPlacementAvailable(AdModule::Interstitial, placement);
    };
    const std::string options = "--ads skip --ab interstitialCooldownAfterVideo=600";
    Start(options);
    Run("advance 2");
    EXPECT_TRUE(isOffered("SettingsOpen"));
    EXPECT_FALSE(isOffered("SettingsClose"));
    AskForVideo();
    Run("wait 8");
    ASSERT_THAT(answers, ElementsAre(Skip));

    Boot(options);
    Run("wait 10");
    EXPECT_FALSE(isOffered("SettingsOpen"));
    Run("clock -3600");
    EXPECT_TRUE(isOffered("SettingsOpen"));
}

TEST_F(AdsTest, TheDynamicCooldownRunsThroughItsSequenceAndThenItsCycle) {
    Start("--ab isInterstitialCooldownDynamic=true");
    AdsLimiter& limiter = *GameServices::Instance()->AdsHelperService()->AdsLimiter();
    std::vector<int> cooldowns;
    for (int watched = 0; watched < 5; ++watched) {
        limiter.MarkInterstitialWatched();
        int seconds = 0;
        for (Run("wait 0.5"); !limiter.IsEnoughTimePassed() && seconds < 60; ++seconds) Run("clock 1");
        cooldowns.push_back(seconds);
    }
    EXPECT_THAT(cooldowns, ElementsAre(0, 30, 45, 0, 0));
}

TEST_F(AdsTest, InterstitialsSpareTheFirstTwoLevelsAndKeepTheirDistance) {
    Start();
    Run("advance 2");
    EXPECT_THAT(Entries("interstitial_"), IsEmpty());

    Run("advance 8");
    const std::vector<Json> steps = Entries("interstitial_");
    ASSERT_GE(steps.size(), 4u);
    for (std::size_t shown = 2; shown < steps.size(); shown += 2)
        EXPECT_GE(steps[shown].At("time").AsDouble() - steps[shown - 1].At("time").AsDouble(), 30);
}

TEST_F(AdsTest, IdlingAndComingBackEachBringAnInterstitial) {
    Start();
    Run(R"(advance 2
           events
           wait 31
           events
           expect /events {"name": "interstitial_displayed", "data": {"placement": "Inactivity"}}
           wait 4
           background
           clock 60
           foreground
           wait 1
           events
           expect /events {"name": "interstitial_displayed", "data": {"placement": "Background"}})");
}

TEST_F(AdsTest, TheGameCanBePlayedWhateverTheAdsDo) {
    for (const char* options : {"--ads skip", "--ads nofill", "--ads fail", "--offline"}) {
        SCOPED_TRACE(options);
        Start(options);
        Run("advance 10\nstate\nexpect /finishedLevels 10");
    }
}

TEST_F(AdsTest, FailedLoadsBackOffToAMinuteAndASuccessStartsOver) {
    Boot("--ads nofill");
    std::vector<int> pauses;
    double lastFailure = 0;
    Platform::Mediation().rewarded.OnLoadFailed.Add(driver.get(), [&](const MediationError&) {
        // Less the second that a load takes.
        if (lastFailure > 0) pauses.push_back(static_cast<int>(std::lround(driver->Elapsed() - lastFailure)) - 1);
        lastFailure = driver->Elapsed();
    });
    Run("wait 200");
    Platform::Mediation().rewarded.OnLoaded.Raise();
    lastFailure = 0;
    Run("wait 68");
    EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(AdsTest, AFormatWithoutAnAdUnitIsNotOffered) {
    Start();
    PnMaxSettings::Instance()->InterstitialId.clear();
    const auto service = Make<MaxAdvertisingServiceImplementor>();
    std::vector<AdModule> modules;
    for (const auto& implementor : service->SupportedAdsModules()) modules.push_back(implementor->AdModule());
    EXPECT_THAT(modules, ElementsAre(AdModule::Banner, AdModule::RewardedVideo));
}

}  // namespace
}  // namespace Inkvale
