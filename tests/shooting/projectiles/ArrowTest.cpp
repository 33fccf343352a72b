/*
 * Checks how an arrow flies, what stops, breaks or deflects it, and that one taken back from the
 * pool carries nothing over. A test opens a level, fires along a list of points, lets frames or
 * seconds go by, and then reads the arrow's body, the figures and the two counters. The smash and
 * stop events feed those counters, which run on until a test zeroes them. The waits follow from a
 * speed of 180 units a second: 0.3 seconds cover 54 units.
 */
#include "core/player/PlayerData.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/explosions/ExplosionUtility.h"
#include "objects/planks/DynamicPlank.h"
#include "pets/bonus/BonusLevelController.h"
#include "shooting/projectiles/RangeTest.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

namespace Inkvale {
namespace {

class Arrow : public RangeTest {
protected:
    // Handlers go on after Open has booted the game, with the driver as their owner, the key by
    // which RemoveAll finds them. The counters are not zeroed here, so a test that fires several
    // shots must see to that itself.
    void OpenRange(std::string_view options = {}) {
        Open("test_range", options);
        ProjectileSmashApplyComponent::OnSmashProjectile.Add(driver.get(), [this] { ++smashes; });
        ProjectileStayApplyComponent::OnStopProjectile.Add(driver.get(), [this] { ++stops; });
    }

    int smashes = 0;
    int stops = 0;
};

TEST_F(Arrow, FollowsItsPathNoseFirstAndFliesOnFromTheEnd) {
    OpenRange();
    constexpr float radius = 30;
    Path halfCircle;
    // Runs from (0, -10) through (30, 20) to (0, 50). With corners 3 degrees apart, the middle of
    // a chord lies 0.01 inside the circle, well within the 0.1 allowed below.
    for (float angle = -90; angle <= 90; angle += 3) halfCircle.push_back(Vector2(0, 20) + Rotated({radius, 0}, angle));
    const Ref<Rigidbody2D> body = FireArrow(halfCircle)->MainRigidbody2D();

    Vector2 before = body->Position();
    driver->RunFrame();
    // Both parts are needed. The arrow starts near x 0, so x alone would end the loop at once; y
    // below 20 holds it through the lower quarter and x above 3 through the upper one.
    while (body->Position().x > 3 || body->Position().y < 20) {
        const Vector2 move = body->Position() - before;
        ASSERT_NEAR(glm::distance(body->Position(), Vector2(0, 20)), radius, 0.1f);
        ASSERT_NEAR(glm::length(move) / Time::FixedDeltaTime(), glm::length(body->Velocity()), 2);
        ASSERT_NEAR(DeltaAngle(Heading(move), body->Rotation()), 0, 8);
        before = body->Position();
        driver->RunFrame();
    }

    // The path ends heading left, so 0.2 seconds carry the arrow some 36 units on from about x 3,
    // to around -33.
    Wait(0.2);
    EXPECT_LT(body->Position().x, -25);
    EXPECT_NEAR(DeltaAngle(body->Rotation(), Heading(body->Velocity())), 0, 0.5f);
}

TEST_F(Arrow, MovesEvenlyOnScreenAtAnyFrameRateAndInSlowMotion) {
    const std::pair<int, float> cases[] = {{144, 1}, {30, 1}, {144, 0.3f}, {60, 0.3f}};
    for (const auto& [fps, scale] : cases) {
        SCOPED_TRACE(fmt::format("{} fps at {}", fps, scale));
        OpenRange(fmt::format("--fps {}", fps));
        Time::SetScale(scale);
        const Ref<Projectile> arrow = FireArrow({{-60, 40}, {-30, 40}, {40, 40}});
        std::vector<Vector2> drawn;
        FrameLoop::On(FramePhase::Draw).Add(arrow.Get(), [&] {
            drawn.emplace_back(arrow->transform->Position());
            EXPECT_NEAR(DeltaAngle(Heading(arrow->transform->Right()), 0), 0, 0.5f) << "nose first";
        });
        // Slow motion is watched for longer, 1 second at a scale of 0.3. The fewest positions come
        // from 30 fps, about 9, just over the 8 asked for below.
        Wait(0.3 / scale);
        // The handler writes to drawn, which ends with this round, so it has to come off first.
        FrameLoop::On(FramePhase::Draw).RemoveAll(arrow.Get());

        // The path's speed, a frame's share of it, and so the same step on screen every frame once it is under way:
        // a shot is a jump, from which the steps in between start at the next physics step.
        const float step = 180 * scale / static_cast<float>(fps);
        ASSERT_GT(drawn.size(), 8u);
        for (std::size_t i = 4; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].y, 40, 0.01f);
            EXPECT_NEAR(drawn[i].x - drawn[i - 1].x, step, step * 0.05f) << i;
        }
        Time::SetScale(1);
        arrow->Destroy();
    }
}

TEST_F(Arrow, SticksInAWallMetSteeplyAndBreaksOnAnyOther) {
    OpenRange();
    const std::pair<float, bool> cases[] = {{0, true}, {28, true}, {-28, true}, {32, false}, {45, false}, {-45, false}};
    for (const auto& [heading, sticks] : cases) {
        SCOPED_TRACE(heading);
        smashes = stops = 0;
        const Vector2 spot(45, 30);
        // The spot lies 40 units along the path, reached after 0.22 seconds. The path runs 20
        // units beyond it, so the arrow meets the wall in flight and not at the end of its path.
        const Ref<Projectile> arrow = FireArrow({spot - Rotated({40, 0}, heading), spot + Rotated({20, 0}, heading)});
        Wait(0.3);
        EXPECT_EQ(smashes, sticks ? 0 : 1);
        EXPECT_EQ(stops, sticks ? 1 : 0);

        Wait(0.6);
        if (sticks) {
            EXPECT_LT(glm::distance(arrow->CurrentPosition(), spot), 3);
            EXPECT_NEAR(arrow->MainRigidbody2D()->Rotation(), heading, 0.5f);
        } else {
            EXPECT_LT(arrow->CurrentPosition().x, spot.x);
            EXPECT_LT(arrow->CurrentPosition().y, spot.y - 10);
        }
        arrow->Destroy();
    }
}

TEST_F(Arrow, MeetsAWallWithItsBodyAsDrawnAndFliesPastWhatItsLineClears) {
    OpenRange();
    // Along the top of the wall, from inside its face to clear above it: walls meet the arrow's shaft and head, which
    // lie on the line that it flies, and not the breadth that figures meet.
    const std::pair<float, bool> cases[] = {{-0.3f, true}, {0.1f, true}, {0.3f, false}, {1.0f, false}, {1.45f, false}};
    for (const auto& [offset, meets] : cases) {
        SCOPED_TRACE(offset);
        smashes = stops = 0;
        const Ref<Projectile> arrow = FireArrow({{0, 90 + offset}, {90, 90 + offset}});
        // Until all of it is past the wall's corner, before it leaves the level.
        Wait(0.35);
        // Sticking and breaking both count, as the question here is whether the arrow touched the
        // wall at all.
        EXPECT_EQ(smashes + stops > 0, meets);
        if (!meets) EXPECT_NEAR(arrow->CurrentPosition().y, 90 + offset, 0.01f) << "flown on along the line";
        arrow->Destroy();
    }
}

TEST_F(Arrow, MeetsWallsWithItsHeadAsDrawn) {
    OpenRange();
    // A level flight keeps the bounds in line with the arrow, so their width is its length and
    // their height its thickness.
    const Ref<Projectile> arrow = FireArrow({{-60, 40}, {-50, 40}});
    driver->RunFrame();
    const Rect picture = arrow->GetComponentInChildren<SpriteRenderer>()->Bounds();
    const Ref<Transform> body = arrow->transform->Find("ArrowBody");
    ASSERT_TRUE(body);
    const Rect met = body->GetComponent<BoxCollider2D>()->Bounds();
    // Out to the point, short of the ink around it, and no broader than the shaft's light core, on the line.
    EXPECT_NEAR(met.XMax(), picture.XMax(), 0.5f);
    EXPECT_LT(met.height, 0.6f);
    EXPECT_NEAR(met.Center().y, 40, 0.01f);
    arrow->Destroy();
}

TEST_F(Arrow, PassesNoPlankThoughItsHeadAloneMeetsWalls) {
    Open("test_objects_plank");
    // Up aslant into the plank that has nowhere to go, from 44 to 76 with its underside at 37.6: under its middle the
    // arrow stays below it, however it goes on past its end.
    const Ref<Projectile> arrow = FireArrow({{50, 20}, {70, 60}});
    // Stays at -1000 if the arrow never comes under the plank's middle, which fails the first
    // check below. The path itself crosses x 60 at y 40, above the underside, so it takes the
    // plank to keep the height under 37.6.
    float highest = -1000;
    for (int frame = 0; frame < 30; ++frame) {
        driver->RunFrame();
        if (std::abs(arrow->CurrentPosition().x - 60) < 10) highest = std::max(highest, arrow->CurrentPosition().y);
    }
    EXPECT_GT(highest, 30) << "it reached the plank";
    EXPECT_LT(highest, 37.6f) << "through the plank";
    arrow->Destroy();
}

TEST_F(Arrow, BreaksOnAStillOrAMovingPlankAndNeverEndsPastOrInsideIt) {
    // The plank that has nowhere to go, and the one that circles and tilts, its body 32 by 4.8.
    const std::pair<const char*, Vector2> planks[] = {{"still", {60, 40}}, {"moving", {-30, 20}}};
    constexpr float halfLength = 16;
    constexpr float halfThickness = 2.4f;
    for (const auto& [name, start] : planks) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const float along : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f}) {
                for (const float angle : {50.0f, 70.0f, 90.0f, 110.0f, 130.0f}) {
                    SCOPED_TRACE(fmt::format("{} plank from {}, {} along it at {} degrees", name,
                                             side < 0 ? "below" : "above", along, angle));
                    // Opened anew for each shot, so that the moving plank is back at the start by
                    // which it is looked up.
                    Open("test_objects_plank");
                    const std::vector<Ref<DynamicPlank>> all = Scene::Get().FindAll<DynamicPlank>();
                    const auto plank = std::ranges::find_if(all, [&](const Ref<DynamicPlank>& each) {
                        return glm::distance(Vector2(each->transform->Position()), start) < 0.1f;
                    });
                    ASSERT_NE(plank, all.end());
                    const Ref<Rigidbody2D> body = (*plank)->transform->Find("Body")->GetComponent<Rigidbody2D>();
                    // This and world undo each other. In the plank's own frame its centre is the
                    // origin and x runs along it, so the checks hold however it has moved or
                    // tilted since the shot.
                    const auto local = [&](Vector2 point) {
                        return Rotated(point - body->Position(), -body->Rotation());
                    };
                    const auto world = [&](Vector2 point) {
                        return body->Position() + Rotated(point, body->Rotation());
                    };

                    // Through its near face, and on 40 units past its far one.
                    const Vector2 hit(along, side * halfThickness);
                    // The angle is mirrored for shots from above, so 90 degrees is straight at the
                    // face from either side: (0, 1) from below, (0, -1) from above.
                    const Vector2 way = Rotated({1, 0}, side < 0 ? angle : -angle);
                    const Vector2 from = world(hit - way * 20.0f);
                    // One that would set out beyond the edge of the level, right of the still plank, is gone at once.
                    if (std::abs(from.x) > 75) continue;
                    const Ref<Projectile> arrow = FireArrow({from, world(hit + way * 45.0f)});
                    // How far its body has gone on past the plank's near face, over the plank's length.
                    const auto past = [&](Vector2 at) {
                        // From above, y 5 gives 2.4 - 5 = -2.6, not there yet, and y 0 gives 2.4,
                        // inside the plank. Beyond the plank's ends, -1000 keeps an arrow that
                        // goes by from counting as one that went through.
                        return std::abs(at.x) > halfLength ? -1000 : halfThickness - side * at.y;
                    };
                    std::optional<float> brokenAt;
                    ProjectileSmashApplyComponent::OnSmashProjectile.Add(driver.get(), [&] {
                        if (!brokenAt) brokenAt = past(local(arrow->MainRigidbody2D()->Position()));
                    });
                    for (int frame = 0; frame < 50; ++frame) {
                        driver->RunFrame();
                        if (!IsInPlay(arrow)) break;
                        const Vector2 at = local(arrow->MainRigidbody2D()->Position());
                        ASSERT_LT(past(at), 0) << "frame " << frame << " at " << at.x << ", " << at.y;
                    }
                    ASSERT_TRUE(brokenAt.has_value()) << "it never broke";
                    // Its head reaches 2.2 ahead of its body.
                    EXPECT_GT(*brokenAt, -3) << "it broke short of the plank";
                    // The handler refers to brokenAt and past, which end with this shot.
                    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(driver.get());
                    arrow->Destroy();
                }
            }
        }
    }
}

TEST_F(Arrow, SoundsItsWeaponsHitOnceOnEachFigureItMeetsAndFliesAsBefore) {
    OpenRange();
    Events();
    const Ref<Projectile> arrow = FireArrow({{-40, -60}, {20, -60}});
    Wait(0.6);
    EXPECT_EQ(CountEvents("WeaponKunaiShuriken_Hit"), 2);
    EXPECT_TRUE(FigureAt(-18)->IsHitted());
    EXPECT_TRUE(FigureAt(6)->IsHitted());
    EXPECT_FALSE(FigureAt(30)->IsHitted());
    EXPECT_EQ(smashes, 0);
    arrow->Destroy();
}

TEST_F(Arrow, BreaksAndFallsOnAnEnemyOfAnotherColour) {
    OpenRange();
    const Ref<LevelTarget> blue = FigureAt(30);
    const Ref<Projectile> arrow = FireArrow({{14, -50}, {42, -50}});
    Wait(1);
    EXPECT_GT(smashes, 0);
    EXPECT_LT(arrow->CurrentPosition().y, -60);
    EXPECT_FALSE(blue->IsHitted());
    EXPECT_FALSE(blue->Ragdoll2D()->IsActive());
}

TEST_F(Arrow, PassesThroughEnemiesOfItsColourAndRidesTheLastUntilThatLimbIsGone) {
    OpenRange();
    const Ref<LevelTarget> first = FigureAt(-18);
    const Ref<LevelTarget> last = FigureAt(6);
    FireArrow({{-35, -49}, {20, -49}});
    driver->WaitUntil([&] { return first->IsHitted(); }, "the first was not hit", 1);
    // The order matters: no stop may be counted while the arrow goes through the first figure, and
    // exactly one once the last is hit.
    EXPECT_EQ(stops, 0);
    driver->WaitUntil([&] { return last->IsHitted(); }, "the last was not hit", 1);
    EXPECT_EQ(stops, 1);

    Wait(0.3);
    const Ref<Rigidbody2D> head = last->Ragdoll2D()->GetRigidbody("head");
    // This is not assigned again, so when it reads false below, the joint itself has gone with the
    // limb.
    const Ref<FixedJoint2D> pin = head->GetComponent<FixedJoint2D>();
    ASSERT_TRUE(pin);
    EXPECT_GT(head->Position().x, 8) << "the body flies the way the arrow went";

    ExplosionUtility::ExplodeLimb("head", last);
    Wait(0.1);
    EXPECT_FALSE(pin);
    EXPECT_TRUE(last->IsExplodedLimb("head"));
    Skeleton* skeleton = last->GetSkeletonAnimation()->GetSkeleton();
    EXPECT_EQ(skeleton->FindSlot("head")->GetAttachment(), nullptr);
    EXPECT_NE(skeleton->FindSlot("torso")->GetAttachment(), nullptr);
}

TEST_F(Arrow, BreaksOnAnArrowOnlyOfAnotherColour) {
    OpenRange();
    // Red has to come first: smashes is not zeroed between rounds, so a break in the blue round
    // would otherwise count against the red one.
    for (const ShooterColorType color : {ShooterColorType::Red, ShooterColorType::Blue}) {
        const Ref<Projectile> left = FireArrow({{-40, 40}, {40, 40}});
        const Ref<Projectile> right = FireArrow({{40, 40}, {-40, 40}}, color);
        // The two start 80 units apart and meet at x 0 after 0.22 seconds. By 0.3, two of one
        // colour have passed each other and are still short of the ends of their paths.
        Wait(0.3);
        EXPECT_EQ(smashes > 0, color == ShooterColorType::Blue);
        left->Destroy();
        right->Destroy();
    }
}

TEST_F(Arrow, ComesBackFromThePoolAsNew) {
    OpenRange();
    // Each fate puts the arrow in another state before it goes back to the pool. The stuck one
    // reaches the wall after 0.25 seconds; the broken one meets the blue arrow at x 20 after 0.11,
    // well before the wall.
    const std::pair<const char*, std::function<void(Projectile&)>> fates[] = {
        {"stuck", [this](Projectile&) { Wait(0.5); }},
        {"burning",
         [this](Projectile& arrow) {
             arrow.StartLaserDestroy();
             Wait(0.05);
         }},
        {"broken",
         [this](Projectile& arrow) {
             FireArrow({{40, 40}, {0, 40}}, ShooterColorType::Blue);
             Wait(0.15);
         }},
    };
    for (const auto& [name, fate] : fates) {
        SCOPED_TRACE(name);
        const Ref<Projectile> used = FireArrow({{0, 40}, {50, 40}});
        fate(*used);
        used->Destroy();

        Ref<Projectile> arrow;
        // The pool may hand out other arrows first, so shots are repeated until the used one
        // returns. The strays are moved to y 500, out of the way of the shot that counts.
        for (int i = 0; i < 10 && arrow != used; ++i) {
            if (arrow) arrow->transform->SetPosition(Vector2(0, 500));
            arrow = FireArrow({{-60, 70}, {-50, 70}});
        }
        ASSERT_EQ(arrow, used);
        // From x -60 to the wall at 45 takes 0.58 seconds, so by now the arrow must have flown and
        // stuck like a new one.
        Wait(0.8);
        EXPECT_TRUE(IsInPlay(arrow));
        EXPECT_LT(glm::distance(arrow->CurrentPosition(), Vector2(45, 70)), 3);
        EXPECT_EQ(arrow->GetComponentInChildren<SpriteRenderer>()->color, Color::White());
        arrow->Destroy();
    }
}

TEST_F(Arrow, LeftOverInABonusLevelShrinksAwayAtTheNextWaveAndComesBackWhole) {
    Open("test_objects_bonus");
    const Ref<Projectile> arrow = FireArrow({{-60, 60}, {-50, 60}});
    Wait(0.1);
    GameServices::Instance()->LevelControllerService()->BonusLevelController()->OnStartSpawn.Raise(1);
    // Timed to catch the arrow half shrunk, so that the Destroy below interrupts the shrinking and
    // the last check shows whether it goes on in the pool.
    Wait(0.33);
    const float shrunk = arrow->transform->LocalScale().x;
    EXPECT_GT(shrunk, 0.1f);
    EXPECT_LT(shrunk, 0.9f);
    EXPECT_THAT(Run("events").Dump(), testing::HasSubstr("FxGUIBonusLevelWeaponDisappear"));

    arrow->Destroy();
    EXPECT_EQ(arrow->transform->LocalScale(), Vector3(1));
    Wait(0.5);
    EXPECT_EQ(arrow->transform->LocalScale(), Vector3(1)) << "the shrinking ends with the flight";
}

TEST_F(Arrow, DoesNotStickOnceTheSameContactHasPooledIt) {
    OpenRange();
    const Ref<Projectile> arrow = FireArrow({{0, 40}, {50, 40}});
    driver->RunFrame();
    // Setting it up again puts its components behind the handler that pools it.
    arrow->Deinitialize();
    // Walls meet the arrow's body as drawn, through the relay of its own.
    arrow->transform->Find("ArrowBody")
        ->GetComponent<CollisionNotifier>()
        ->OnCustomTriggerEnter2D.Add(driver.get(), [arrow] { arrow->Destroy(); });
    // This has to follow the Add above. The other way round, the components would hear of the
    // contact while the arrow is still in play, and it would stick before it is pooled.
    arrow->Initialize(WeaponType::Sniper);

    Wait(0.5);
    EXPECT_FALSE(IsInPlay(arrow));
    EXPECT_TRUE(arrow->MainRigidbody2D()->IsSimulated());
    EXPECT_EQ(stops + smashes, 0);
    EXPECT_THAT(Run("events").Dump(), testing::Not(testing::HasSubstr("haptic")));
}

TEST_F(Arrow, KnocksDownAShooterOnlyWithTheSwitchOn) {
    OpenRange();
    for (const bool isOn : {false, true}) {
        PlayerData::SetUaKillingShootersEnabled(isOn);
        Run("level Draw test_range");
        const Ref<LevelTarget> shooter = FigureAt(-48);
        // The path rises 46 units from the shooter and returns to its start after about 104, or
        // 0.58 seconds. So at 0.2 the arrow is still on its way up, and by 0.7 it has come back.
        FireArrow({{-48, -56}, {-48, -10}, {-30, -30}, {-48, -56}, {-60, -60}});
        Wait(0.2);
        EXPECT_FALSE(shooter->Ragdoll2D()->IsActive()) << "it is safe while the arrow leaves";
        Wait(0.5);
        EXPECT_EQ(shooter->Ragdoll2D()->IsActive(), isOn);
    }
}

}  // namespace

}  // namespace Inkvale
