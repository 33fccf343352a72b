/*
 * Runs the 3D power meter through its hits, rewards, particles and content check in rooms built
 * from inline JSON, then through the kit's own screen. In the first part a hit is counted by the
 * service and announced by an event; the controller waits out a delay and triggers the animator,
 * and the end of the hit's state comes back as a finish event that the fixture records. The delays
 * start at the hit, so the tests look at moments between them. In the second part the screen makes
 * the room itself, and the tests follow that room's lifetime.
 */
#include <cmath>

#include "engine/animation/animator/Animator.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"
#include "uikit/KitScreenFixture.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/powermeter3d/PowerMeter3D.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

/// A sprite that says it was drawn at that many pixels.
std::shared_ptr<Sprite> SpriteOf(Vector2 pixels) {
    // The box is half the pixel count in units and there are two pixels to a unit, so 256 pixels
    // become 128 units and are reported as 256 again. A size of zero gives an empty box.
    Sprite::Layout layout;
    layout.box = Rect::FromCenter({}, pixels / 2.f);
    layout.drawn = layout.box;
    layout.pixelsPerUnit = 2;
    return Make<Sprite>(nullptr, layout);
}

/// A room with both meters alike: each hit's state lasts half a second and carries the behaviour, and each meter has
/// three slots and a particle system for each hit.
class PowerMeter3DTest : public EngineTest, public Object {
protected:
    PowerMeter3DTest() {
        RegisterUiKitTypes();
        std::string slots, particles, children;
        // Counts from 1 because the names S1 to S3 and P1 to P3 do. Slots and particles put a
        // comma before each entry but the first, while each child ends in a comma, since the Solid
        // piece always follows them in the list.
        for (int i = 1; i <= 3; ++i) {
            slots += fmt::format(
                R"({}{{ "spriteRenderer": "S{}/Image/Icon", "text": "S{}/Tag/Amount", "textFrame": "S{}/Tag",
                                      "imageTransform": "S{}/Image" }})",
                i > 1 ? "," : "", i, i, i, i);
            particles += fmt::format(R"({}{{ "effect": "P{}", "particleDelay": 1 }})", i > 1 ? "," : "", i);
            children += fmt::format(R"({{ "name": "S{}", "children": [
                    {{ "name": "Image", "children": [{{ "name": "Icon", "SpriteRenderer": {{}} }}] }},
                    {{ "name": "Tag", "children": [{{ "name": "Amount", "WorldText": {{}} }}] }}
                ] }},
                {{ "name": "P{}", "ParticleSystem": {{ "playOnEnable": false, "burst": 4, "lifetime": 5 }} }},)",
                                    i, i);
        }
        // This text goes through fmt, so its literal braces are doubled; the room's template below
        // does not and has single ones. Each hit's state falls back to Idle after half a second,
        // and the behaviour on it is what reports the hit's end. Idle carries none.
        AddDocument("templates/TestMeter", fmt::format(R"({{
            "Animator": {{ "controller": {{ "unscaled": true, "states": {{
                "Idle": {{ "when": "Reset", "loop": true, "length": 1 }},
                "Hit1": {{ "when": "Hit1", "next": "Idle", "length": 0.5, "behaviours": ["PowerMeterBehaviour"] }},
                "Hit2": {{ "when": "Hit2", "next": "Idle", "length": 0.5, "behaviours": ["PowerMeterBehaviour"] }},
                "Hit3": {{ "when": "Hit3", "next": "Idle", "length": 0.5, "behaviours": ["PowerMeterBehaviour"] }}
            }} }} }},
            "UiKit.PowerMeterInfo": {{ "animator": ".", "slotSettings": [{}], "rewardParticles": [{}] }},
            "children": [{} {{ "name": "Solid", "MeshFilter": {{ "mesh": "meshes/Cube" }},
                                "MeshRenderer": {{ "material": "materials/Solid", "sortingLayer": "Background" }} }}]
        }})",
                                                       slots, particles, children));
        // The trigger waits 0.5 s after the hit and the particles 1 s, which leaves half a second
        // in which the state runs without them. The third slot's coefficient of 2 differs from the
        // others, so that a mix-up of slots shows in the icon test.
        AddDocument("templates/TestRoom", R"({
            "UiKit.PowerMeter3DController": {
                "powerMeterSettings": [
                    { "type": "Outline", "powerMeterInfo": "Outline", "sceneObject": "Outline" },
                    { "type": "NoOutline", "powerMeterInfo": "NoOutline", "sceneObject": "NoOutline" }
                ],
                "animationSettings": [
                    { "triggerName": "Hit1", "animationDelay": 0.5 },
                    { "triggerName": "Hit2", "animationDelay": 0.5 },
                    { "triggerName": "Hit3", "animationDelay": 0.5 }
                ],
                "textureSize": 256,
                "scaleCoefficient": [1, 1, 2]
            },
            "children": [
                { "name": "Outline", "extends": "templates/TestMeter" },
                { "name": "NoOutline", "extends": "templates/TestMeter" }
            ]
        })");
        settings->currencyReward = Reward::CreateCurrencyReward(50, coin.get());
        // The first slot takes the currency reward and does not ask here. The others ask with
        // their index from zero, so 1 gives items[0] for the second slot and 2 gives items[1] for
        // the third; a 0 would index out of bounds.
        settings->getRewardForSlot = [this](int slot) { return items[static_cast<std::size_t>(slot - 1)]; };
        for (auto& item : items) {
            item = Make<Reward>();
            item->Type = RewardType::Content;
            item->Icon = itemIcon.get();
        }
        EventDispatcher::Subscribe<PowerMeterOnHitFinish>(
            this, [this](const PowerMeterOnHitFinish& notice) { finished.push_back(notice.hitCount); });
    }
    // The time scale is global, so a test that stops time would otherwise leave it stopped for the
    // tests that follow.
    ~PowerMeter3DTest() override { Time::SetScale(1); }

    // Has to come before Meter(), which searches the room stored here. The returned controller
    // lives on that room and is gone with it. The frame that runs at the end lets the new room
    // settle before a test looks at it.
    PowerMeter3DController& SpawnRoom(PowerMeterType type) {
        room = Spawn(R"({ "extends": "templates/TestRoom" })");
        PowerMeter3DController& controller = *room->GetComponent<PowerMeter3DController>();
        controller.Initialize(*settings, service, type);
        RunFrames(1);
        return controller;
    }
    Transform* Meter(std::string_view name) const { return room->transform->Find(name); }
    // Counts the hit before announcing it, so that the notice carries the new number: 1 for the
    // first hit. A refused hit ends this helper without a notice, but the calling test runs on.
    void Hit() {
        ASSERT_TRUE(service->TryHit());
        EventDispatcher::Dispatch(PowerMeterOnHitStart{{}, service->Hits()});
    }

    std::shared_ptr<Sprite> coin = SpriteOf({256, 256});
    std::shared_ptr<Sprite> itemIcon = SpriteOf({512, 128});
    std::array<std::shared_ptr<Reward>, 2> items;
    std::shared_ptr<PowerMeterSettings> settings = Make<PowerMeterSettings>();
    std::shared_ptr<PowerMeterService> service = Make<PowerMeterService>();
    Ref<SceneObject> room;
    std::vector<int> finished;
};

TEST_F(PowerMeter3DTest, TheChosenMeterAloneShowsAndTakesTheRewards) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::NoOutline);
    EXPECT_FALSE(Meter("Outline")->sceneObject->IsActiveSelf());
    EXPECT_TRUE(Meter("NoOutline")->sceneObject->IsActiveSelf());
    EXPECT_EQ(controller.GetAnimator(), Meter("NoOutline")->GetComponent<Animator>());
    EXPECT_EQ(Meter("NoOutline/S1/Image/Icon")->GetComponent<SpriteRenderer>()->sprite.Get(), coin.get());
    EXPECT_EQ(Meter("NoOutline/S2/Image/Icon")->GetComponent<SpriteRenderer>()->sprite.Get(), itemIcon.get());
    // The meter that was not chosen has to stay without a sprite, which shows that rewards go to
    // the chosen one and not to both.
    EXPECT_EQ(Meter("Outline/S1/Image/Icon")->GetComponent<SpriteRenderer>()->sprite.Get(), nullptr);
    // Coins show their amount on the tag; an item has no tag.
    EXPECT_EQ(Meter("NoOutline/S1/Tag/Amount")->GetComponent<WorldText>()->Text(), "50");
    EXPECT_TRUE(Meter("NoOutline/S1/Tag")->sceneObject->IsActiveSelf());
    EXPECT_FALSE(Meter("NoOutline/S2/Tag")->sceneObject->IsActiveSelf());
    EXPECT_FALSE(Meter("NoOutline/S3/Tag")->sceneObject->IsActiveSelf());
    // The currency reward sits at index 0, so the second item is at index 2.
    EXPECT_EQ(controller.Rewards[2], items[1]);
}

TEST_F(PowerMeter3DTest, EachHitTriggersItsStateAndItsEndReportsTheHit) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::Outline);
    // The reset from the start ends no hit.
    RunSeconds(1);
    EXPECT_TRUE(finished.empty());
    for (int hit = 1; hit <= 3; ++hit) {
        Hit();
        // The trigger comes 0.5 s after the hit and the state lasts until about 1.0 s. At 0.3 s it
        // has not begun; at 0.8 s it is running and its hit is still unreported, so the count is
        // one behind; at 1.8 s it is over, and the next hit starts from Idle.
        RunSeconds(0.3);
        EXPECT_FALSE(controller.GetAnimator()->IsInState(fmt::format("Hit{}", hit)));
        RunSeconds(0.5);
        EXPECT_TRUE(controller.GetAnimator()->IsInState(fmt::format("Hit{}", hit)));
        EXPECT_EQ(finished.size(), static_cast<std::size_t>(hit - 1));
        RunSeconds(1);
    }
    EXPECT_THAT(finished, ElementsAre(1, 2, 3));
}

TEST_F(PowerMeter3DTest, TheTriggerComesBeforeTheParticlesAlsoWithTimeStopped) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::Outline);
    Time::SetScale(0);
    Hit();
    const Ref<ParticleSystem> particles = Meter("Outline/P1")->GetComponent<ParticleSystem>();
    // 0.75 s lies between the trigger at 0.5 s and the particles at 1 s. Half a second later, at
    // 1.25 s, they play, which also shows that their delay counts from the hit: from the trigger
    // it would end at 1.5 s. With the scale at 0, a wait on scaled time would never end.
    RunSeconds(0.75);
    EXPECT_TRUE(controller.GetAnimator()->IsInState("Hit1"));
    EXPECT_FALSE(particles->IsPlaying());
    RunSeconds(0.5);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FALSE(Meter("Outline/P2")->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(PowerMeter3DTest, ANewShowingClearsTheParticlesOfTheLast) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::Outline);
    Hit();
    // At 1.2 s the burst of four is 0.2 s old with a lifetime of 5 s, so live particles are there
    // to be cleared. The assertion below guards that, as the test would otherwise pass on an empty
    // system.
    RunSeconds(1.2);
    ParticleSystem& particles = *Meter("Outline/P1")->GetComponent<ParticleSystem>();
    ASSERT_FALSE(particles.Particles().empty());
    // The old service has a hit on its count; the new showing starts from none, in the same room.
    service = Make<PowerMeterService>();
    controller.Initialize(*settings, service, PowerMeterType::Outline);
    EXPECT_TRUE(particles.Particles().empty());
}

TEST_F(PowerMeter3DTest, IconsAreScaledToOneSizeAndASlotWithoutPixelsKeepsItsScale) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::Outline);
    struct Case {
        std::shared_ptr<Sprite> sprite;
        // The scale before the slot's coefficient: the texture size of 256 over the sprite's
        // longer side. 512 by 128 gives 256 / 512 = 0.5, and 64 by 128 gives 256 / 128 = 2. The
        // value 0.7 marks a case in which the slot is left alone.
        float coefficientless;
    };
    const std::vector<Case> cases{
        {SpriteOf({256, 256}), 1}, {SpriteOf({512, 128}), 0.5f}, {SpriteOf({64, 128}), 2},
        {nullptr, 0.7f},           {SpriteOf({0, 0}), 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite ? c.sprite->PixelSize().x : -1);
        for (const PowerMeterSlotSettings& slot : controller.SlotSettings()) {
            slot.spriteRenderer->sprite = c.sprite.get();
            // Put back for each case, since the last case's scale would otherwise remain and hide
            // whether a slot was left alone. None of the computed scales comes to 0.7.
            slot.imageTransform->SetLocalScale(0.7f);
        }
        controller.NormalizeIcons();
        // The third slot's coefficient is 2; a slot that is left alone keeps its 0.7 whatever its coefficient.
        const std::vector<float> expected{c.coefficientless, c.coefficientless,
                                          c.coefficientless == 0.7f ? 0.7f : 2 * c.coefficientless};
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector3 scale = controller.SlotSettings()[i].imageTransform->LocalScale();
            // A sprite of zero pixels must not reach the division, where 256 / 0 is infinite and
            // would spoil the transform.
            EXPECT_FALSE(std::isnan(scale.x));
            EXPECT_FLOAT_EQ(scale.x, expected[i]);
            EXPECT_FLOAT_EQ(scale.z, expected[i]);
        }
    }
}

TEST_F(PowerMeter3DTest, ARoomWithoutTheAskedMeterSaysSoAndHitsDoNothing) {
    // The list given here takes the place of the template's, so the NoOutline child is still in
    // the room but no entry leads to it.
    room = Spawn(R"({ "extends": "templates/TestRoom", "UiKit.PowerMeter3DController": {
        "powerMeterSettings": [{ "type": "Outline", "powerMeterInfo": "Outline", "sceneObject": "Outline" }] } })");
    PowerMeter3DController& controller = *room->GetComponent<PowerMeter3DController>();
    controller.Initialize(*settings, service, PowerMeterType::NoOutline);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("The room has no meter of type NoOutline")));
    // The meter that does exist is hidden too, rather than shown in place of the one asked for.
    EXPECT_FALSE(Meter("Outline")->sceneObject->IsActiveSelf());
    EXPECT_EQ(controller.GetAnimator(), nullptr);
    Hit();
    RunSeconds(2);
    EXPECT_TRUE(finished.empty());
    // The rewards are worked out even without a meter to show them, so a caller can still read all
    // three.
    EXPECT_EQ(controller.Rewards.size(), 3u);
}

TEST_F(PowerMeter3DTest, TheBakeRefusesARoomWhoseFlatPartsAreDrawnAmongItsSolids) {
    PowerMeter3DController& controller = SpawnRoom(PowerMeterType::Outline);
    // The room as authored passes, so a refusal below comes from the changed sorting alone.
    EXPECT_NO_THROW(controller.CheckContent());
    struct Case {
        const char* layer;
        int order;
        bool refused;
    };
    // The solid piece sorts on Background at order 0; the particles would vanish behind any solid drawn after them.
    for (const Case c : {Case{"Background", 0, true}, Case{"Background", -1, true}, Case{"Background", 1, false},
                         Case{"Effects", 0, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.layer, c.order));
        // The changed particles belong to the meter that is not shown, so the check has to cover
        // the hidden meter too.
        ParticleSystem& particles = *Meter("NoOutline/P3")->GetComponent<ParticleSystem>();
        particles.sortingLayer = SortingLayer::Named(c.layer);
        particles.sortingOrder = c.order;
        if (c.refused) {
            EXPECT_THROW(controller.CheckContent(), ContentError);
        } else {
            EXPECT_NO_THROW(controller.CheckContent());
        }
    }
}

/// The kit's screen of the room, shown without a UI manager's flow.
class PowerMeter3DScreenTest : public KitScreenFixture {
protected:
    // The base fixture has already registered the types and made the UI manager by the time this
    // spawns the screen. The root is an empty object that will take the rooms, and the rewards go
    // without icons.
    PowerMeter3DScreenTest() {
        screenObject = Spawn(R"({"extends": "templates/uikit/powermeter3d/KitPowerMeter3D"})");
        screen = screenObject->GetComponent<PowerMeter3DScreen>();
        root = Spawn("{}");
        settings->currencyReward = Reward::CreateCurrencyReward(50, nullptr);
        settings->getRewardForSlot = [](int slot) { return Reward::CreateCurrencyReward(100 * slot, nullptr); };
        settings->powerMeterRoot = root->transform;
        settings->powerMeterType = PowerMeterType::NoOutline;
    }

    Ref<SceneObject> screenObject;
    Ref<PowerMeter3DScreen> screen;
    Ref<SceneObject> root;
    std::shared_ptr<PowerMeter3DSettings> settings = Make<PowerMeter3DSettings>();
};

TEST_F(PowerMeter3DScreenTest, EachShowingMakesItsRoomUnderTheRootAndHidingDestroysIt) {
    screen->Initialize(settings.get(), nullptr);
    const Ref<SceneObject> first = screen->Room();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform->Parent(), root->transform);
    EXPECT_EQ(first->GetLayer(), Layer::Named("PowerMeter3D"));
    EXPECT_FALSE(first->transform->Find("Outline")->sceneObject->IsActiveSelf());
    EXPECT_EQ(screen->Controller()->Rewards.size(), 3u);
    // Showing again makes a room of its own.
    screen->Initialize(settings.get(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(screen->Room());
    const Ref<SceneObject> second = screen->Room();
    // Hiding the screen is enough to end its room; no separate call closes it.
    screenObject->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(screen->Room(), nullptr);
}

TEST_F(PowerMeter3DScreenTest, SettingsWithoutARoomAreRefused) {
    // These settings are of the general kind, without the root that a room needs. They are
    // refused, as null is, before a room is made, so none is left behind.
    const auto flat = Make<PowerMeterSettings>();
    flat->currencyReward = Reward::CreateCurrencyReward(50, nullptr);
    EXPECT_THROW(screen->Initialize(flat.get(), nullptr), std::invalid_argument);
    EXPECT_THROW(screen->Initialize(nullptr, nullptr), std::invalid_argument);
    EXPECT_EQ(screen->Room(), nullptr);
}

}  // namespace

}  // namespace Inkvale::UiKit
