/*
 * Loads small levels by topic and checks how their props fare when left alone, wrecked, dropped,
 * welded, burnt or blown up. A test loads a level with Play, picks objects with First or All, acts
 * on them, lets time pass through Run, then compares positions, active state or counted events.
 * Redraw starts a new drawing, which puts the level back, and several tests repeat their checks
 * after it to catch state carried over from the round before.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "objects/ObjectsTest.h"
#include "objects/physical/PhysicsCalculation.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "shooting/weapons/settings/ArcAimSettings.h"
#include "targets/LevelEnemy.h"

namespace Inkvale {
namespace {

using Props = ObjectsTest;

TEST_F(Props, NoLevelBreaksOrKillsWhenLeftAlone) {
    for (const char* topic : {"props", "support", "dynamite", "liquid", "rope", "spikes", "plank"}) {
        SCOPED_TRACE(topic);
        Play(topic);
        const std::size_t count = All().size();
        Run("wait 10");
        // A destroyed prop drops out of All(), so an equal count means that none broke during the
        // ten seconds.
        EXPECT_EQ(All().size(), count);
        EXPECT_FALSE(First<LevelEnemy>()->IsHitted());
    }
}

TEST_F(Props, EveryLevelIsWonThroughItsObjects) {
    for (const char* topic : {"support", "dynamite", "liquid", "rope", "spikes"}) {
        SCOPED_TRACE(topic);
        Play(topic);
        Run("solve");
    }
}

TEST_F(Props, ANewDrawingRestoresWhatWasWreckedAndLeaksNothing) {
    for (const char* topic : {"props", "rope", "plank"}) {
        SCOPED_TRACE(topic);
        Play(topic);
        const std::size_t count = All().size();
        Json counts;
        // Rounds 0 and 1 just let the counts settle. Round 2 is the reference and round 3 must
        // match it, so anything left behind by a drawing shows as a difference.
        for (int round = 0; round < 4; ++round) {
            for (PhysicalLevelObject* prop : All()) prop->DestroyObject();
            ASSERT_TRUE(All().empty());
            Redraw();
            EXPECT_EQ(All().size(), count);

            const Json now = Run("wait 7\nstate").At("counts");
            if (round == 2) counts = now;
            if (round == 3) EXPECT_EQ(now, counts);
        }
    }
}

/// Where each body and collider of the level's objects stands, and how many joints each object holds, sorted. Parts
/// that follow an animated bone are left out: they show the moment of the animation.
std::vector<std::string> Poses() {
    std::vector<std::string> poses;
    for (const Ref<LevelObject>& object : PlacedObjects::All()) {
        if (!object) continue;
        poses.push_back(fmt::format("{}: {} joints", object->Name(),
                                    object->GetComponentsInChildren<Joint2D>(Inactive::Include).size()));
        // Inactive parts are listed too, so a part that a wreck left switched off shows up in the
        // last field of its line instead of going missing.
        for (const Ref<Transform>& part : object->GetComponentsInChildren<Transform>(Inactive::Include)) {
            if (part->GetComponent<BoneFollower>()) continue;
            if (!part->GetComponent<Rigidbody2D>() && !part->GetComponent<Collider2D>()) continue;
            const Vector3 at = part->Position();
            // Floats are printed with enough digits to tell them apart, so equal text means equal
            // values and the comparison has no tolerance.
            poses.push_back(fmt::format("{} {}: ({}, {}) {} {}", object->Name(), part->Name(), at.x, at.y,
                                        part->EulerAngles().z, part->sceneObject->IsActiveInHierarchy()));
        }
    }
    // Sorting frees the comparison from the order in which objects and parts are found, which may
    // differ once they are reused.
    std::ranges::sort(poses);
    return poses;
}

TEST_F(Props, ANewStrokeAndTheNextLevelPutEveryBodyBackExactlyAfterAWreck) {
    Boot();
    // Taken as a stroke has rebuilt the level, before any step.
    std::vector<std::string> poses;
    // Set by ReturnToInitial and cleared by the first Playing after it, so the list is taken once
    // per rebuild, and a Playing without a rebuild leaves it as it was.
    bool isRebuilt = false;
    const Object listener;
    Level::OnLevelStateChanged.Add(&listener, [&](LevelState state) {
        if (state == LevelState::ReturnToInitial) isRebuilt = true;
        if (state == LevelState::Playing && std::exchange(isRebuilt, false)) poses = Poses();
    });
    const auto wreck = [this] {
        for (PhysicalLevelObject* prop : All()) prop->DestroyObject();
        for (LevelEnemy* enemy : All<LevelEnemy>()) enemy->ApplyRagdoll();
        Run("wait 1");
    };

    for (const char* topic : {"props", "support", "rope", "spikes", "plank", "welds", "liquid"}) {
        SCOPED_TRACE(topic);
        Play(topic);
        Redraw();
        const std::vector<std::string> untouched = poses;
        // The list starts out empty, and two empty lists would compare as equal; this keeps a
        // topic from passing with next to nothing to compare.
        ASSERT_GT(untouched.size(), 3u);

        wreck();
        Redraw();
        EXPECT_EQ(poses, untouched) << "after a new stroke";

        // The objects go into another level while wrecked and come back from it. The last Redraw
        // is needed because the list is refilled on a rebuild, and it makes both lists come from
        // the same moment.
        wreck();
        Play("dynamite");
        Play(topic);
        Redraw();
        EXPECT_EQ(poses, untouched) << "reused in the next level";
    }
}

TEST_F(Props, BreakOnAWallOnlyAboveTheirStrength) {
    struct Drop {
        const char* prop;
        float speed;
        bool breaks;
    };
    // The first element names Drop so that the element type of the list can be deduced; the others
    // convert to it. The two WoodBox rows put its strength between 130 and 160.
    for (const Drop drop :
         {Drop{"WoodBox", 130, false}, {"WoodBox", 160, true}, {"DynamiteBox", 110, true}, {"MetalBox", 400, false}}) {
        Play("props");
        const Ref<PhysicalLevelObject> prop = First(drop.prop);
        prop->GetRigidbody2D()->SetPosition({0, -50});
        // The prop starts 15 slower than the speed in the table and gains the rest by falling: 130
        // sets out at -115.
        prop->GetRigidbody2D()->SetVelocity({0, -drop.speed + 15});
        Run("wait 0.5");
        EXPECT_EQ(!prop->IsActiveAndEnabled(), drop.breaks) << drop.prop << " at " << drop.speed;
    }
}

TEST_F(Props, OnePinSwingsAndTwoHoldFast) {
    Play("props");
    const Ref<PhysicalLevelObject> seesaw = First("WoodPlank");
    const Ref<PhysicalLevelObject> shelf = First("MetalPlank");
    // The push acts 15 units left of the plank's centre at (-35, -10) and points up, so the plank
    // turns clockwise, which is a negative rotation. Its centre has to stay where the pin holds
    // it.
    seesaw->AddImpuls({-50, -10, 0}, {0, 30});
    shelf->AddImpuls({-50, -22, 0}, {0, -3000});
    Run("wait 0.5");

    EXPECT_LT(glm::distance(At(seesaw), {-35, -10}), 0.1f);
    EXPECT_LT(seesaw->GetRigidbody2D()->Rotation(), -3);
    // Compared exactly: with two pins even a push of 3000 off its centre may not shift the shelf
    // at all.
    EXPECT_EQ(At(shelf), Vector2(-35, -22));
}

TEST_F(Props, AWeldHoldsAgainstArrowsOnMetalAndIsMadeAgainAtTheNextDrawing) {
    Play("welds");
    // The second round runs after a Redraw and shows that the welds hold again, including that of
    // the wood box broken in the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Run("wait 2");
        const Ref<PhysicalLevelObject> wood = First("WoodBox");
        const Ref<PhysicalLevelObject> metal = First("MetalBox");
        EXPECT_LT(glm::distance(At(wood), {0, 11.2f}), 0.3f);
        EXPECT_LT(glm::distance(At(metal), {20, 11.2f}), 0.3f);

        FireArrow({50, 11}, {20, 11});
        Run("wait 1");
        EXPECT_LT(glm::distance(At(metal), {20, 11.2f}), 0.3f) << "metal stays welded";
        FireArrow({-60, 11}, {0, 11});
        Run("wait 1");
        EXPECT_FALSE(wood->IsActiveAndEnabled()) << "the arrow broke it";
        Redraw();
    }
}

TEST_F(Props, AHeldPropShowsNoGravityGunEffectsWhereAFigureDoes) {
    Play("props");
    const auto gunEffects = [this] {
        return std::ranges::count_if(
            Events(), [](const Json& event) { return event.At("name").AsString().starts_with("FxWeaponGraviGun"); });
    };
    // Raising the event directly stands in for the weapon, so no shot is needed. The props come
    // first, because their count of 0 has to be read before the enemy adds its own effects.
    for (PhysicalLevelObject* prop : All())
        ProjectilePullThrowComponent::OnObjectPull.Raise(prop, prop->GetRigidbody2D());
    EXPECT_EQ(gunEffects(), 0);

    const Ref<LevelEnemy> enemy = First<LevelEnemy>();
    ProjectilePullThrowComponent::OnObjectPull.Raise(enemy, enemy->StandRigidbody());
    EXPECT_EQ(gunEffects(), 2) << "its flash and aura";
}

TEST_F(Props, ABallBrokenWhileRollingIsSilentInItsNextFall) {
    Play("props");
    First("MetalSphereBig")->GetRigidbody2D()->SetVelocity({-20, 0});
    Run("wait 0.3");
    ASSERT_EQ(CountEvents("sphere_big_roll_loop"), 1);
    First("MetalSphereBig")->DestroyObject();

    Redraw();
    // The count at the end is about the new fall alone, so the events command stands between it
    // and whatever sounded before.
    Run("wait 1\nevents");
    First("MetalSphereBig")->GetRigidbody2D()->SetPosition({70, 0});
    Run("wait 0.5");
    // Silence proves something just while the ball is in the air; if it had landed, it could roll
    // and sound rightly.
    EXPECT_GT(-First("MetalSphereBig")->GetRigidbody2D()->Velocity().y, 20) << "still falling";
    EXPECT_EQ(CountEvents("sphere_big_roll_loop"), 0);
}

TEST_F(Props, ARowOfDynamiteGoesOffOnceEach) {
    Play("dynamite");
    const Ref<PhysicalLevelObject> metal = First("MetalBox");
    // One box is destroyed by hand and the rest must follow from its blast. No time is run before
    // the checks, so the whole chain has to finish inside this call; a box going off twice would
    // push the count above 3.
    First("DynamiteBox")->DestroyObject();

    EXPECT_EQ(CountEvents("FxObjectBombExplosion"), 3);
    EXPECT_EQ(All(), std::vector{metal});
    EXPECT_GT(metal->GetRigidbody2D()->Velocity().y, 50);
    EXPECT_TRUE(First<LevelEnemy>()->IsHitted());
}

TEST_F(Props, DynamiteThatLeavesTheFieldVanishesSilently) {
    Play("dynamite");
    First("DynamiteBox")->GetRigidbody2D()->SetPosition({0, -1000});
    Run("wait 0.1");
    EXPECT_EQ(All("DynamiteBox").size(), 1u);
    EXPECT_EQ(CountEvents("Explode_1"), 0);
}

TEST_F(Props, ALaserBurnsOnceAndLeavesNothingOnTheReusedProp) {
    Play("support");
    First("MetalBox")->StartLaserDestroy();
    Run("wait 1");
    // Asks for the burn again while the first is still running. The box must still go by its end
    // and give a single destruction effect.
    First("MetalBox")->StartLaserDestroy();
    Run("wait 0.6");
    EXPECT_TRUE(All("MetalBox").empty());
    EXPECT_EQ(CountEvents("AcidCubeSphereDestruct"), 1);

    Redraw();
    // The box was still there one second into the burn above, so the Redraw below interrupts this
    // one halfway. Neither its tint nor its pending end may stay on the box: it must be white
    // again, and an ordinary destruction must not show the laser's effect.
    First("MetalBox")->StartLaserDestroy();
    Run("wait 1");
    Redraw();
    Run("wait 2\nevents");
    EXPECT_EQ(First("MetalBox")->GetSpriteRenderer()->color, Color::White());
    First("MetalBox")->DestroyObject();
    EXPECT_EQ(CountEvents("AcidCubeSphereDestruct"), 0);
}

TEST_F(Props, ABeamDissolvesEachPropOnceAndANewDrawingBringsThemBack) {
    Play("laser");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const char* name : {"WoodBox", "MetalBox"}) {
            const Ref<PhysicalLevelObject> prop = First(name);
            EXPECT_EQ(prop->GetSpriteRenderer()->color, Color::White());
            // Into the beam, and it stays there until it is gone.
            prop->GetRigidbody2D()->SetPosition({25, -68.6f});
            driver->WaitUntil([&] { return !prop->IsActiveAndEnabled(); }, "the beam dissolves it", 3);
            // The second prop and the second round expect 1 as well, so this relies on effects
            // already counted not being counted again.
            EXPECT_EQ(CountEvents("AcidCubeSphereDestruct"), 1) << name;
        }
        EXPECT_TRUE(All().empty());
        Redraw();
        EXPECT_EQ(All().size(), 2u);
        Run("wait 1");
    }
}

TEST_F(Props, AnArcAimLandsOnItsPointOnEitherSide) {
    Boot();
    ArcAimSettings settings;
    settings.minProjectileFlyTime = 0.8f;
    for (const Vector2& point : {Vector2(40, 15), Vector2(-40, 15), Vector2(10, -60)}) {
        const float angle = PhysicsCalculation::CalculateAngle({point, 0}, settings, 1);
        const float speed = PhysicsCalculation::CalculateAutoAimProjectileSpeed(point, settings, 1);
        // Recomputes the flight from angle and speed: 0.8 seconds along the aim, less a fall of
        // 150 * 0.8 * 0.8 / 2 = 48. To reach (40, 15) the aim must cover (40, 63) in that time,
        // which is a speed of about 93.3 at about 57.6 degrees. The angle comes in radians, hence
        // the conversion.
        const Vector2 landing =
            Rotated({speed * 0.8f, 0}, angle * RadiansToDegrees) + Vector2(0, -150 * 0.8f * 0.8f / 2);
        EXPECT_LT(glm::distance(landing, point), 0.01f);
    }
}

}  // namespace
}  // namespace Inkvale
