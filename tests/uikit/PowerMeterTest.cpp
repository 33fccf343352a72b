/*
 * Drives a power meter controller through its hits on a spawned rig and checks the fill track's
 * time, the number of lit lamps and the hit numbers reported as finished. A test spawns the meter,
 * initializes it with the shared settings and a service, and then calls Hit, which takes a hit,
 * announces it as an event and lets two seconds pass. The fixture listens for finish notices from
 * its constructor on, so their order can be compared at the end.
 */
#include "engine/skeleton/TrackEntry.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/PowerMeterController.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The kit's meter rig with three hits, each lighting two lamps; the host pays every level, as the pool is absent.
class PowerMeterTest : public EngineTest, public Object {
protected:
    PowerMeterTest() {
        RegisterUiKitTypes();
        // The lamp template must be a known document before SpawnMeter's rig refers to it as
        // "@templates/TestLamp".
        AddDocument("templates/TestLamp", R"({ "rect": {} })");
        settings->currencyReward = Reward::CreateCurrencyReward(50, nullptr);
        settings->getRewardForSlot = [](int slot) { return Reward::CreateCurrencyReward(slot * 100, nullptr); };
        EventDispatcher::Subscribe<PowerMeterOnHitFinish>(
            this, [this](const PowerMeterOnHitFinish& notice) { finished.push_back(notice.hitCount); });
    }

    PowerMeterController& SpawnMeter(std::string_view firstHit) {
        // Doubled braces come out of fmt::format as single ones; the lone pair in the first state
        // takes firstHit. The first two states name two light bones each, which gives the lit
        // counts of 2 and then 4.
        meter = Spawn(fmt::format(R"({{
            "rect": {{}}, "SkeletonGraphic": {{ "skeletonData": "rigs/kit_meter", "unitSize": 1 }},
            "UiKit.PowerMeterController": {{ "root": "Effects", "animator": ".", "animations": {{
                "fillProgress": "fill", "fillProgressEvent": "fill", "lampLightEffectTemplate": "@templates/TestLamp",
                "states": [
                    {{ "hit": "{}", "slot": "slot_1", "rewardBone": "slot_1", "delay": 0.1,
                       "lamps": [{{ "lightBones": ["lamp_1", "lamp_2"], "enableDelay": 0 }}] }},
                    {{ "hit": "hit_2", "slot": "slot_2", "rewardBone": "slot_2", "delay": 0.1,
                       "lamps": [{{ "lightBones": ["lamp_3", "lamp_4"], "enableDelay": 0 }}] }},
                    {{ "hit": "hit_3", "slot": "slot_3", "rewardBone": "slot_3", "delay": 0.1 }}
                ] }} }},
            "children": [{{ "name": "Effects", "rect": {{}} }}]
        }})",
                                  firstHit));
        return *meter->GetComponent<PowerMeterController>();
    }
    // TryHit comes first so that the notice carries the count with this hit in it, 1 for the
    // first. A failed ASSERT_TRUE leaves only this method, not the test that called it.
    void Hit() {
        ASSERT_TRUE(service->TryHit());
        EventDispatcher::Dispatch(PowerMeterOnHitStart{{}, service->Hits()});
        RunSeconds(2);
    }
    // Needs a spawned meter. An object already destroyed but still listed as a child is not
    // counted.
    int Holders() const {
        int count = 0;
        for (Transform* child : meter->transform->Find("Effects")->Children())
            if (child->sceneObject->name == "LampFxRoot" && !child->sceneObject->IsDestroyed()) ++count;
        return count;
    }

    std::shared_ptr<PowerMeterSettings> settings = Make<PowerMeterSettings>();
    std::shared_ptr<PowerMeterService> service = Make<PowerMeterService>();
    Ref<SceneObject> meter;
    std::vector<int> finished;
};

TEST_F(PowerMeterTest, EachHitFillsToItsLevelLightsItsLampsAndReportsItsEnd) {
    PowerMeterController& controller = SpawnMeter("hit_1");
    controller.Initialize(*settings, service);
    ASSERT_NE(controller.FillProgressAnimation(), nullptr);
    EXPECT_EQ(controller.FillProgressAnimation()->TrackTime(), 0.0f);
    Hit();
    EXPECT_EQ(controller.FillProgressAnimation()->TrackTime(), 1.0f);
    EXPECT_EQ(controller.LitLamps(), 2u);
    Hit();
    EXPECT_EQ(controller.FillProgressAnimation()->TrackTime(), 2.0f);
    EXPECT_EQ(controller.LitLamps(), 4u);
    Hit();
    // The third explodes the lamps.
    EXPECT_EQ(controller.LitLamps(), 0u);
    EXPECT_THAT(finished, ElementsAre(1, 2, 3));
    // The three hits are used up, so a fourth is refused.
    EXPECT_FALSE(service->TryHit());
}

TEST_F(PowerMeterTest, APooledMeterStartsEachShowingWithoutTheLastOnesLamps) {
    PowerMeterController& controller = SpawnMeter("hit_1");
    controller.Initialize(*settings, service);
    Hit();
    EXPECT_EQ(Holders(), 2);
    // A new service has no hits yet, while the controller still carries the two lamps of the last
    // showing. Initialize has to clear them.
    service = Make<PowerMeterService>();
    controller.Initialize(*settings, service);
    RunFrames(1);
    EXPECT_EQ(Holders(), 0);
    EXPECT_EQ(controller.LitLamps(), 0u);
}

TEST_F(PowerMeterTest, AnUnknownHitClipIsLoggedAndEndsNothing) {
    PowerMeterController& controller = SpawnMeter("nope");
    controller.Initialize(*settings, service);
    Hit();
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("Not found anim data. Name = nope")));
    // Two seconds have passed since the hit, so a late finish notice would have been seen here.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(controller.FillProgressAnimation()->TrackTime(), 0.0f);
}

}  // namespace

}  // namespace Inkvale::UiKit
