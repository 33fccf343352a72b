/*
 * Checks two rewarded video buttons against a scripted advertising service whose readiness and
 * placement state the tests set by hand. A click on the button reaches the service as a request,
 * the service answers at once, and the button passes the result on to its listeners, which record
 * it. The tests then compare the recorded requests and results with what the button shows: the
 * video image, the loader and the counter. The service is registered in the fixture's constructor,
 * before a button is spawned.
 */
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/screens/RewardedVideoButtons.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

/// Answers a request with what the test says, and has a video ready only when told.
class ScriptedAds final : public Object, public IAdvertisingManager {
public:
    // Records the placement even when it refuses, so the list counts attempts and not videos
    // shown. The callback runs before the method returns, so a test can check the result on the
    // line after a click.
    void TryShowAdByModule(AdModule, const std::string& placement, AdCallback callback) override {
        requests.push_back(placement);
        callback(isReady ? AdActionResultType::Success : AdActionResultType::NotAvailable);
    }
    void TryHideAdByModule(AdModule, AdCallback) override {}
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&) override { return isReady; }
    // Every name but "Unknown" is accepted. The 7 is the reward amount that the free reward test
    // expects back as 7.0f.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) const override {
        if (placement == "Unknown") throw std::invalid_argument("Placement Unknown is not valid");
        return {state, 7};
    }
    void LockAd(AdModule, std::string) override {}
    void UnlockAd(AdModule, const std::string&) override {}
    bool IsFullScreenAdShowing() const override { return false; }
    void CreateInactivityTimer(std::function<bool()>) override {}

    // Decides both the availability answer and the result of a request, so the two cannot
    // disagree.
    bool isReady = false;
    RewardedVideoShowingAdsState state = RewardedVideoShowingAdsState::Rewarded;
    std::vector<std::string> requests;
};

class RewardedVideoButtonTest : public EngineTest, public Object {
protected:
    RewardedVideoButtonTest() {
        RegisterUiKitTypes();
        // The service and the fixture share one object, so a test can change isReady or state
        // after the button has been spawned.
        Services::CreateServiceSingleton<IAdvertisingManager, ScriptedAds>(ads);
    }

    // The listener is added after Initialize, so results holds only what is raised from then on.
    RewardedVideoAdvertisingButton& Spawned() {
        root = Spawn(R"({
            "rect": { "size": [300, 100] }, "Button": {},
            "UiKit.RewardedVideoAdvertisingButton": {
                "rewardButton": ".", "videoImageComponent": "Video", "advertisingLoaderComponent": "Loader", "counter": "Counter"
            },
            "children": [{ "name": "Video", "rect": {} }, { "name": "Loader", "rect": {} }, { "name": "Counter", "rect": {}, "UiText": {} }]
        })");
        RewardedVideoAdvertisingButton& button = *root->GetComponent<RewardedVideoAdvertisingButton>();
        button.Initialize("Placement");
        button.OnRewardedVideoButtonShow.Add(this, [this](AdActionResultType result) { results.push_back(result); });
        return button;
    }
    bool Shown(std::string_view child) const { return root->transform->Find(child)->sceneObject->IsActiveSelf(); }
    // Gives "hidden" for an inactive counter, whatever text it still has, so that one comparison
    // covers both visibility and number.
    std::string Counter() const {
        const Ref<UiText> counter = root->transform->Find("Counter")->sceneObject->GetComponent<UiText>();
        return counter->sceneObject->IsActiveSelf() ? counter->Text() : "hidden";
    }

    std::shared_ptr<ScriptedAds> ads = Make<ScriptedAds>();
    Ref<SceneObject> root;
    std::vector<AdActionResultType> results;
};

TEST_F(RewardedVideoButtonTest, WithNoVideoReadyItWaitsCountsDownAndShowsTheVideoOnceOneIs) {
    RewardedVideoAdvertisingButton& button = Spawned();
    root->GetComponent<Button>()->Click();
    EXPECT_TRUE(button.IsWaiting());
    EXPECT_FALSE(Shown("Video"));
    EXPECT_TRUE(Shown("Loader"));
    EXPECT_EQ(Counter(), "9");
    // Starting from 9, three whole seconds bring the counter to 6. The extra half second keeps the
    // check away from the moment when the number changes.
    RunSeconds(3.5);
    EXPECT_EQ(Counter(), "6");
    // A second refusal keeps the count where it is.
    root->GetComponent<Button>()->Click();
    EXPECT_EQ(Counter(), "6");
    ads->isReady = true;
    // No click is made here: while waiting, the button asks again by itself once a video is
    // available.
    RunFrames(1);
    EXPECT_FALSE(button.IsWaiting());
    EXPECT_TRUE(Shown("Video"));
    EXPECT_FALSE(Shown("Loader"));
    // Two requests come from the clicks and the third from the button itself, and the results
    // follow the same order.
    EXPECT_THAT(ads->requests, ElementsAre("Placement", "Placement", "Placement"));
    EXPECT_THAT(results, ElementsAre(AdActionResultType::NotAvailable, AdActionResultType::NotAvailable,
                                     AdActionResultType::Success));
}

TEST_F(RewardedVideoButtonTest, TheCounterGoesAfterTenSecondsAndAStoppedRequestAsksNoMore) {
    RewardedVideoAdvertisingButton& button = Spawned();
    root->GetComponent<Button>()->Click();
    // The end of the countdown hides only the number; the button goes on waiting until it is
    // stopped.
    RunSeconds(10.2);
    EXPECT_EQ(Counter(), "hidden");
    EXPECT_TRUE(button.IsWaiting());
    button.StopRewardRequest();
    ads->isReady = true;
    RunFrames(2);
    // The one request is that of the click. A video that becomes ready after the stop starts no
    // other.
    EXPECT_EQ(ads->requests.size(), 1u);
    // The loader stays as it was.
    EXPECT_TRUE(Shown("Loader"));
}

TEST_F(RewardedVideoButtonTest, AFreeRewardNeedsNoVideoAndAnUnknownPlacementIsRefused) {
    // Set before Initialize, after which only the free button is active.
    ads->state = RewardedVideoShowingAdsState::FreeReward;
    const Ref<SceneObject> offer = Spawn(R"({
        "rect": {},
        "UiKit.RewardedVideoButton": {
            "rewardButton": "Video", "freeRewardButton": "Free", "skipButton": "Skip",
            "rewardButtonComponent": "Video", "secondaryButtonComponent": "Skip", "freeRewardButtonComponent": "Free"
        },
        "children": [{ "name": "Video", "rect": {}, "Button": {} }, { "name": "Free", "rect": {}, "Button": {} },
                     { "name": "Skip", "rect": {}, "Button": {} }]
    })");
    RewardedVideoButton& button = *offer->GetComponent<RewardedVideoButton>();
    std::vector<std::tuple<RewardedVideoShowingAdsState, AdActionResultType, float>> shown;
    button.OnRewardedVideoButtonShow.Add(this, [&shown](RewardedVideoShowingAdsState state, AdActionResultType result,
                                                        float reward) { shown.emplace_back(state, result, reward); });
    button.Initialize("Chest");
    const auto active = [&](std::string_view name) {
        return offer->transform->Find(name)->sceneObject->IsActiveSelf();
    };
    EXPECT_FALSE(active("Video"));
    EXPECT_FALSE(active("Skip"));
    EXPECT_TRUE(active("Free"));
    offer->transform->Find("Free")->sceneObject->GetComponent<Button>()->Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_tuple(RewardedVideoShowingAdsState::FreeReward, AdActionResultType::Success, 7.0f));
    // The free reward reports Success without a request to the service.
    EXPECT_TRUE(ads->requests.empty());
    // The exception of GetPlacementSettings passes through Initialize to the caller.
    EXPECT_THROW(button.Initialize("Unknown"), std::invalid_argument);
}

}  // namespace

}  // namespace Inkvale::UiKit
