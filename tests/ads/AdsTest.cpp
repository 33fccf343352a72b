/*
 * Plays the whole game through a scripted driver with simulated ads, and checks what becomes of
 * the answers, the time scale, the sound, the coins and the event journal. `Start` boots a new
 * player with options that choose how the ads behave, `Run` feeds script commands, and
 * `AskForVideo` gathers results in `answers`. A look at the journal yields only what came since
 * the last one, so the order of looks matters.
 */
#include "ads/AdPlaceKeys.h"
#include "ads/AdsLimiter.h"
#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "core/services/IAdsHelperService.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "foundation/ads/mediation/MaxAdvertisingServiceImplementor.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "foundation/ads/services/EventAdsImplementor.h"
#include "platform/Platform.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {
namespace {

using enum AdActionResultType;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    // Waits until play has begun, then looks past the start-up entries of the journal and empties
    // `answers`, so a test that starts the game several times judges each run alone.
    void Start(const std::string& options = "") {
        BootNewPlayer(options);
        Run("until state Playing\nwait 2\nevents");
        answers.clear();
    }

    // Results are appended and not overwritten, so a second answer to one request makes the list
    // too long and fails the comparison.
    void AskForVideo() {
        AdvertisingManager::Instance()->TryShowAdByModule(
            AdModule::RewardedVideo, AdsVideoPlaceKeys::CurrencyBonus,
            [this](AdActionResultType result) { answers.push_back(result); });
    }

    /// Of the journal since the last look.
    std::vector<Json> Entries(std::string_view prefix) {
        std::vector<Json> entries = Events();
        // Entries with another prefix are dropped for good, as the look has already taken them
        // from the journal.
        std::erase_if(entries, [&](const Json& entry) { return !entry.At("name").AsString().starts_with(prefix); });
        return entries;
    }

    /// In screen pixels.
    static Rect OnScreen(const Component& component) {
        // Both corners go through the component's own canvas, so rectangles from different
        // canvases can be compared.
        const Rect world = RectTransform::Of(component).WorldRect();
        const Canvas& canvas = *Canvas::Of(*component.transform);
        return Rect::FromMinMax(canvas.WorldToScreen(world.Min()), canvas.WorldToScreen(world.Max()));
    }

    /// The controls that can take a press now, of those that the simulated banner overlaps. The hidden corners of the
    /// debug panel sit at the very edges of the window, as a phone's banner would cover them too.
    static std::vector<std::string> ControlsUnderTheBanner() {
        const Canvas* banner = nullptr;
        for (const Canvas* canvas : Scene::Get().FindAll<Canvas>()) {
            // The banner is known by a child named `Strip` together with sorting order 29000; a
            // canvas with only one of the two is passed over.
            if (canvas->transform->Find("Strip") && canvas->sortingOrder == 29000) banner = canvas;
        }
        // A missing banner gives a list that is not empty, so the `IsEmpty` checks fail instead of
        // passing for want of a banner.
        if (banner == nullptr) return {"no banner"};
        const Rect strip = OnScreen(*banner->transform->Find("Strip"));
        std::vector<std::string> covered;
        for (const Selectable* control : Scene::Get().FindAll<Selectable>()) {
            const std::string path = control->sceneObject->Path();
            if (control->IsInteractable() && Canvas::Of(*control->transform) != banner &&
                !path.starts_with("DebugToolView/") && OnScreen(*control).Overlaps(strip))
                covered.push_back(path);
        }
        return covered;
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
        // The game goes to the background 0.2 seconds after the request and the clock jumps by
        // 100; neither may bring a second answer or leave the game paused.
        Run("wait 0.2\nbackground\nclock 100\nforeground\nwait 8");
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsPaused());
        EXPECT_FALSE(AdvertisingManager::Instance()->IsFullScreenAdShowing());
    }
}

TEST_F(AdsTest, TheCardPausesTheGameCoversItAndPaysOnlyAtItsEnd) {
    Start("--ads manual");
    // The first card is closed after 4 seconds and the second after 60, which gives `Skip` and
    // then `Success`: the result depends on how long the card has been up.
    for (const double seconds : {4.0, 60.0}) {
        AskForVideo();
        driver->Wait(seconds);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(Audio::IsPaused());
        EXPECT_EQ(Run("state").At("buttons"), Json::Parse(R"(["CloseAd"])"));
        // Asked while a card is showing, this gets `NotAvailable` at once, which is why that
        // answer stands before each card's own.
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

TEST_F(AdsTest, TheBannerCoversNoControlOfTheMenuTheLevelOrTheResults) {
    // The first level fills the bar to 0.95, so that the next win offers an outfit.
    Start("--pref current_skin_progress=0.85");
    Run("advance 1\nwait 31\nstate\nexpect /banner true");
    // This also demands that the banner is up, so each of the five screens is really measured
    // against it.
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << "menu";
    Run("level Draw test_screens_hostage");
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << "level";
    Run("draw -35 -56 0 -52\nuntil screen Result\nwait 3");
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << "lost";
    Run("level Draw test_screens\nsolve\nuntil screen Result\nwait 3");
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << "won";
    Run("press NextButton\nwait 1\nstate\nexpect /buttons [\"GetSkinButton\", \"SkipSkinButton\"]");
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << "outfit";
}

TEST_F(AdsTest, AWatchedBonusVideoPausesAndSilencesTheGameAndPaysTheMultipliedAmountOnce) {
    Start("--ads finish");
    const auto coins = [this] { return Run("state").At("currencies").At("Simple").AsDouble(); };
    // The level is paid as it is won, and the video adds what multiplying it adds.
    const double before = coins();
    // The closing `events` looks past the journal so far, so the single `video_ads_watch` found
    // later belongs to the bonus video.
    Run("level Draw test_screens\nsolve\nuntil screen Result\nwait 3\nevents");
    // Read off the button's label: "+50" gives 50. Without a matching label it stays 0 and the
    // assertion below ends the test.
    int multiplied = 0;
    for (const UiText* text : Scene::Get().FindAll<UiText>()) {
        if (text->sceneObject->Path().find("MultiplyButton") != std::string::npos && text->Text().starts_with("+"))
            multiplied = std::stoi(text->Text().substr(1));
    }
    ASSERT_GT(multiplied, 0);

    Run("press MultiplyButton\nwait 1\nstate\nexpect /ad true");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::IsPaused());
    Run("wait 6\nstate\nexpect /ad false");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::IsPaused());
    // `before` was read ahead of the win, so the level's pay and the video's addition together
    // must equal the label: a balance of 100 and a label of "+50" end at 150, however the two
    // parts split.
    EXPECT_EQ(coins(), before + multiplied);
    EXPECT_THAT(Entries("video_ads_watch"), ElementsAre(testing::_));
    // Ten more seconds would bring a late second payment to light.
    Run("wait 10");
    EXPECT_EQ(coins(), before + multiplied);
}

TEST_F(AdsTest, TheBannerStaysAwayUntilEveryLockIsLifted) {
    Start();
    Run("advance 1\nwait 30\nstate\nexpect /banner true");
    const auto manager = AdvertisingManager::Instance();
    // Locks under one name are counted: after two locks the first unlock leaves one, and the
    // banner stays hidden for 31 seconds; the second unlock brings it back within 0.1.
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
        // No time is run between the request and this check, so the answer has come within the
        // call itself.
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
    // Before the video `SettingsOpen` is offered and `SettingsClose` is not, so the first can
    // serve below to show the cooldown come and go.
    EXPECT_TRUE(isOffered("SettingsOpen"));
    EXPECT_FALSE(isOffered("SettingsClose"));
    AskForVideo();
    Run("wait 8");
    ASSERT_THAT(answers, ElementsAre(Skip));

    // `Boot` instead of `Start`, which would make a new player: the 600 seconds must be remembered
    // from the run before.
    Boot(options);
    Run("wait 10");
    EXPECT_FALSE(isOffered("SettingsOpen"));
    // An hour back puts the moment of the skipped video in the future; the cooldown is then
    // dropped, not stretched by that hour.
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
        // Moves the clock on second by second until the limiter lets an interstitial through, so a
        // cooldown over by the first check counts as 0. The cap of 60 ends the loop if it never
        // does.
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
    // Four entries make sure that the loop below compares at least once.
    ASSERT_GE(steps.size(), 4u);
    // Entries are taken in pairs: index 2 is compared with 1 and index 4 with 3, so the time
    // within a pair, from 2 to 3, is not judged.
    for (std::size_t shown = 2; shown < steps.size(); shown += 2)
        EXPECT_GE(steps[shown].At("time").AsDouble() - steps[shown - 1].At("time").AsDouble(), 30);
}

TEST_F(AdsTest, IdlingAndComingBackEachBringAnInterstitial) {
    Start();
    // Each `expect` follows a fresh `events`, so the idle time and the return from the background
    // must each bring an ad of their own.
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
        // Three levels here and seven after the map make the ten expected at the end.
        Run("advance 3");
        Run(LeaveSpinOffMap);
        Run("advance 7\nstate\nexpect /finishedLevels 10");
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
    // The seven pauses add up to 190 seconds and the loads between them to 7 more, so 200 seconds
    // hold these seven and no eighth.
    Run("wait 200");
    Platform::Mediation().rewarded.OnLoaded.Raise();
    // Zero makes the handler skip one difference, which would otherwise span the success raised
    // above.
    lastFailure = 0;
    // The retry already waiting fails within about 65 seconds and the next one 3 seconds later, a
    // pause of 2 and a load of 1. The pause after that, of 4, no longer fits.
    Run("wait 68");
    EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(AdsTest, AFormatWithoutAnAdUnitIsNotOffered) {
    Start();
    // Cleared before the service is made, so the id is already empty when the service lists its
    // modules.
    PnMaxSettings::Instance()->InterstitialId.clear();
    const auto service = Make<MaxAdvertisingServiceImplementor>();
    std::vector<AdModule> modules;
    for (const auto& implementor : service->SupportedAdsModules()) modules.push_back(implementor->AdModule());
    EXPECT_THAT(modules, ElementsAre(AdModule::Banner, AdModule::RewardedVideo));
}

}  // namespace
}  // namespace Inkvale
