/*
 * Follows analytics from the calls of the game to the event journal and to local HTTP servers, and
 * checks names, data and order. A test boots either the game or a bare scene, then reads through
 * `Sent` or `Events` what came since the last look; a `Sent` whose result is dropped only clears
 * the way. The bridge, the network state and the outbound requests are steered or replaced within
 * the tests that need them.
 */
#include "app/GameTest.h"
#include "engine/base/TypeName.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/analytics/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"
#include "foundation/analytics/backend/FirebaseAnalyticsServiceImplementor.h"
#include "foundation/analytics/backend/PnFirebaseSettings.h"
#include "foundation/analytics/pipeline/AnalyticsManager.h"
#include "foundation/http/HttpOutboundRequests.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/bridge/TableBridge.h"
#include "support/LoopbackServer.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public GameTest {
protected:
    /// The events since the last look whose name matches.
    std::vector<std::string> Sent(const testing::Matcher<std::string>& matcher = testing::_) {
        std::vector<std::string> names;
        // Takes the entries of other kinds and names from the journal too, so a later look no
        // longer finds them.
        for (const Json& entry : Events()) {
            const std::string& name = entry.At("name").AsString();
            if (entry.At("kind") == "analytics" && matcher.Matches(name)) names.push_back(name);
        }
        return names;
    }
};

TEST_F(AnalyticsTest, AWonLevelReportsItselfAndEachSublevel) {
    Boot();
    Run("until state Playing\nsolve\nuntil state Playing\nsolve\nuntil screen Result\nwait 4\npress NextButton\nwait "
        "2");
    // The level's own events enclose one pair of stage events for each `solve`; the pattern leaves
    // the rest out.
    EXPECT_THAT(
        Sent(testing::MatchesRegex("(level|stage)_.*")),
        ElementsAre("level_start", "stage_start", "stage_finish", "stage_start", "stage_finish", "level_finish"));
}

TEST_F(AnalyticsTest, AWatchEventCarriesTheLastStageAndAfterARestartOnlyItsLevel) {
    // `SendVideoAdsWatched` is given no placement, so the one in its data comes from the start
    // event sent just before, in lower case.
    const auto watch = [this] {
        CommonEvents::SendVideoAdsStarted(AdModule::Interstitial, "BeforeResult", "start");
        CommonEvents::SendVideoAdsWatched(AdModule::Interstitial, AdActionResultType::Skip);
        return Events().back().At("data");
    };
    Json expected = Json::Parse(R"({
        "ad_type": "interstitial", "placement": "beforeresult", "result": "canceled", "connection": 1,
        "level_number": "7", "level_name": "cave", "level_count": "9", "level_diff": "easy", "level_random": "1",
        "level_type": "boss", "game_mode": "draw"})");

    BootScene("{}");
    CommonEvents::SendSubLevelStart({7, "cave", 9, "easy", true, "boss", "draw"}, 0, 2, {{"skin", "red"}});
    const Json beforeRestart = watch();
    // The second boot forgets the stage fields and `skin` but still knows the level's, which must
    // therefore outlive the running game.
    BootScene("{}");
    EXPECT_EQ(watch(), expected);

    // The stage index 0 is reported as number 1, while the count of 2 is sent as it is.
    expected["stage_number"] = "1";
    expected["stage_name"] = "cave";
    expected["stage_count"] = "2";
    expected["skin"] = "red";
    EXPECT_EQ(beforeRestart, expected);
}

TEST_F(AnalyticsTest, AnEarlyEventOutlastsARestartAndGoesOutAheadOfTheNext) {
    Boot("--consent manual");
    const std::string attribution = TypeName(typeid(AppsFlyerAnalyticsServiceImplementor));
    // Consent is held back in this run, so the event has to wait in storage for the next boot.
    AnalyticsManager::Instance()->SendEvent(attribution, "early", {{"a", "1"}});

    Boot();
    Sent();
    AnalyticsManager::Instance()->SendEvent("late", {});
    AnalyticsManager::Instance()->SendEvent("NoSuchService", "lost", {});
    // The kept event goes out with the next send and ahead of it, the event for an unknown service
    // is dropped, and the stored cache is gone afterwards.
    EXPECT_THAT(Sent(), ElementsAre("attribution_early", "attribution_late"));
    EXPECT_FALSE(Platform::Preferences().HasKey("analytics_event_cache"));
}

TEST_F(AnalyticsTest, AServiceThatHeardOfNoConsentFailsInsteadOfStarting) {
    BootScene("{}");
    const std::shared_ptr<IAnalyticsService> services[] = {
        Make<AppsFlyerAnalyticsServiceImplementor>(AppsFlyerSettings{}),
        Make<FirebaseAnalyticsServiceImplementor>(nullptr)};
    for (const auto& service : services) {
        std::vector<InitializationStatus> reports;
        service->OnServiceInitialized.Add(
            driver.get(), [&](General::IInitializable*, InitializationStatus status) { reports.push_back(status); });
        // Started before any word on consent, the service reports `Failed`. The same object can be
        // started again once consent is given, and then reports `Success`.
        service->Initialize();
        Run("wait 0.1");
        service->SetUserConsent(true);
        service->Initialize();
        Run("wait 0.1");
        EXPECT_THAT(reports, ElementsAre(InitializationStatus::Failed, InitializationStatus::Success));
    }
}

TEST_F(AnalyticsTest, RevenueReachesTheBackendOnlyWhileItsSettingIsOn) {
    BootScene("{}");
    const auto settings = Make<PnFirebaseSettings>();
    settings->shouldSendGameAnalytics = true;
    FirebaseManager::SetUserConsent(true);
    FirebaseManager::Initialize(settings.get());
    Sent();

    // A revenue of -1 sends nothing, while 0.5 below is sent along with the network name read from
    // the JSON text.
    CommonEvents::SendImpressionData("max", R"({"network_name": "net"})", "unit", -1);
    EXPECT_THAT(Sent(), ElementsAre());
    CommonEvents::SendImpressionData("max", R"({"network_name": "net"})", "unit", 0.5f);
    // Values that are not text arrive as text: null as `null` and true as `True`.
    FirebaseManager::LogEvent("odd", Json::Parse(R"({"none": null, "flag": true})"));
    Run(R"(events
           expect /events {"name": "backend_purchase", "data": {"networkName": "net", "location": "", "value": 0.5}}
           expect /events {"name": "backend_odd", "data": {"none": "null", "flag": "True"}})");

    // With the game's own settings in place of those made here, a revenue of 0.5 sends nothing.
    FirebaseManager::Initialize(PnFirebaseSettings::Instance());
    CommonEvents::SendImpressionData("max", "{}", "unit", 0.5f);
    EXPECT_THAT(Sent(), ElementsAre());
}

TEST_F(AnalyticsTest, UnreadableConversionDataIsAskedForAgain) {
    BootScene("{}");
    const auto answerWith = [](const char* text) {
        dynamic_cast<TableBridge&>(Platform::Bridge())
            .AddConstant("com.pennon.PnAppsFlyerManager.PnAppsFlyerManager", "PnAppsFlyerGetConversionData", text);
    };
    answerWith("{broken");
    // Unreadable data gives the default name and is not remembered, so the next call asks the
    // bridge again and gets `spring`.
    EXPECT_EQ(PnAppsFlyerManager::GetCampaignName(), "CommonxPromo");
    answerWith(R"({"af_status": "Non-organic", "campaign": "spring"})");
    EXPECT_EQ(PnAppsFlyerManager::GetCampaignName(), "spring");
}

TEST_F(AnalyticsTest, ATrackingLinkIsEscapedAndCountsOnlyWith200) {
    BootScene("{}");
    // From here the requests go over real HTTP, to the loopback server set as the endpoint below.
    Platform::Services().requests = std::make_shared<HttpOutboundRequests>();
    LoopbackServer server;
    PnAppsFlyerSettings::Instance()->clickEndpoint = server.Url();
    // 204 is a success in HTTP as well, yet only 200 may count as tracked.
    for (const int code : {200, 204}) {
        server.Answer(code);
        std::optional<bool> isTracked;
        PnAppsFlyerManager::TrackCrossPromoClick("a/b", {{"c", "x&y"}, {"d", "1"}},
                                                 [&](bool value) { isTracked = value; });
        while (!isTracked) driver->RunFrame();
        EXPECT_EQ(*isTracked, code == 200);
    }
    // The slash in the app id becomes `%2F` and the ampersand in a value `%26`, so neither can
    // split the path or the query.
    EXPECT_THAT(server.Requests().at(0), testing::StartsWith("GET /a%2Fb?c=x%26y&d=1 "));
}

TEST_F(AnalyticsTest, CrossPromotionImpressionsAndClicksReachTheirEndpointsOverHttp) {
    BootScene("{}");
    // Frames until it holds, ten seconds of real time at most.
    const auto runUntil = [this](const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isDone() && std::chrono::steady_clock::now() < deadline) driver->RunFrame();
    };
    const auto track = [&](auto&& send) {
        std::optional<bool> isTracked;
        send([&](bool value) { isTracked = value; });
        runUntil([&] { return isTracked.has_value(); });
        // Empty if the ten seconds ran out, which equals neither true nor false, so a lost answer
        // fails either expectation.
        return isTracked;
    };
    const auto impression = [&](const std::string& appId) {
        return track([&](Callback<bool> done) {
            AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoImpression(appId, {{"pid", "inkvale"}}, done);
        });
    };

    // The desktop answers by itself, and only while it reports a network.
    EXPECT_EQ(impression("local"), true);
    // The same call is made with and without a network, so the reported state alone decides the
    // answer.
    Platform::Network().Report(NetworkReachability::NotReachable);
    EXPECT_EQ(impression("local"), false);
    Platform::Network().Report(NetworkReachability::ReachableViaLocalAreaNetwork);

    Platform::Services().requests = std::make_shared<HttpOutboundRequests>();
    LoopbackServer impressions;
    LoopbackServer clicks;
    PnAppsFlyerSettings::Instance()->impressionEndpoint = impressions.Url();
    PnAppsFlyerSettings::Instance()->clickEndpoint = clicks.Url();
    // Answers are used up in turn, 200 for `id1` and 500 for `id2`. Clicks have a server of their
    // own, so a request sent to the wrong endpoint would show.
    impressions.Answer(200);
    impressions.Answer(500);
    EXPECT_EQ(impression("id1"), true);
    EXPECT_EQ(impression("id2"), false);
    clicks.Answer(200);
    // No callback is passed here, so the test waits for the request to reach the server instead.
    AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoClick("id3", {{"c", "spring sale"}});
    runUntil([&] { return !clicks.Requests().empty(); });

    EXPECT_THAT(impressions.Requests(), ElementsAre(testing::StartsWith("GET /id1?pid=inkvale "),
                                                    testing::StartsWith("GET /id2?pid=inkvale ")));
    EXPECT_THAT(clicks.Requests(), ElementsAre(testing::StartsWith("GET /id3?c=spring%20sale ")));

    // A host that is gone counts as not tracked.
    std::string gone;
    {
        // The server ends with this block, which leaves a well-formed address where nothing
        // listens any more.
        LoopbackServer closed;
        gone = closed.Url();
    }
    PnAppsFlyerSettings::Instance()->impressionEndpoint = gone;
    EXPECT_EQ(impression("id4"), false);
}

}  // namespace
}  // namespace Inkvale
