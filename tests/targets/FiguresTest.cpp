/*
 * Puts enemies and hostages through arrows, falls, hazards, new strokes and level changes, and
 * checks how they die, what they show and whether they come back whole. Most tests load the
 * `hazards` level, act through events, `Drop` or `FireArrow`, let time pass and then read the
 * figure's state. Figures are pooled, so a test looks its enemy up again after a stroke or a load,
 * unless it means to follow that very object.
 */
#include "core/settings/IngameData.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/perfects/PerfectsManager.h"
#include "objects/dynamite/DynamiteExplosion.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/shooter/ShooterEnemyAiming.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "targets/LevelEnemy.h"
#include "targets/LevelHostage.h"
#include "targets/TargetsTest.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"

namespace Inkvale {
namespace {

// The place of the red enemy in the `hazards` level. `ExpectWhole` compares against it, so that
// check fits only this level.
constexpr Vector2 EnemyFeet{35, -75};

/// Counts the kills of one figure, and notes all perfects.
struct Witness : Object {
    // The handlers capture `this`, so a witness has to stay where it was made. Each report of a
    // defeat adds one, so a figure that dies twice shows as 2.
    explicit Witness(LevelTarget* figure) : figure(figure) {
        figure->OnDefeated.Add(this, [this] { ++kills; });
        PerfectsManager::OnPerfectReceived.Add(
            this, [this](PerfectType type, Vector3, LevelTarget*) { perfects.push_back(type); });
    }

    Ref<LevelTarget> figure;
    int kills = 0;
    std::vector<PerfectType> perfects;
};

class Figures : public TargetsTest {
protected:
    /// The red one on the floor. After a new stroke it may be another object out of the pool.
    static Ref<LevelEnemy> Enemy() {
        // Goes through the enemies by index until `Find` gives none. The result is therefore null
        // when the level has no red enemy.
        for (int i = 0; const Ref<LevelEnemy> enemy = Find<LevelEnemy>({}, i); ++i) {
            if (enemy->ColorType() == ShooterColorType::Red) return enemy;
        }
        return nullptr;
    }

    // Gives one entry for each slot in order, except eyes and mouth. A slot that is tinted or
    // faded counts as null, so a figure that kept a burnt colour or lost a piece differs from the
    // list taken before it was struck.
    static std::vector<const Attachment*> Attachments(const LevelTarget* target) {
        std::vector<const Attachment*> shown;
        for (const Slot& slot : target->GetSkeletonAnimation()->GetSkeleton()->Slots()) {
            if (slot.Name() != "eyes" && slot.Name() != "mouth")
                shown.push_back(slot.color == Color::White() ? slot.GetAttachment() : nullptr);
        }
        return shown;
    }

    static void ExpectWhole(LevelTarget* enemy) {
        EXPECT_FALSE(enemy->IsHitted());
        EXPECT_FALSE(enemy->Ragdoll2D()->IsActive());
        EXPECT_TRUE(enemy->ExplodedLimbs().empty());
        EXPECT_LT(glm::distance(Vector2(enemy->FocusPostion()), EnemyFeet), 0.3f);
        // Looks are not enough: a limb whose collider stayed off would let arrows pass through a
        // figure that seems whole.
        for (const LevelTargetLimb* limb : enemy->Limbs()) {
            EXPECT_FALSE(limb->IsChoppedOff());
            for (const LevelTargetLimbPart* part : limb->LimbParts()) EXPECT_TRUE(part->MainCollider()->IsEnabled());
        }
    }

    static void BlowApart(LevelTarget* target) {
        target->MarkHitted();
        ProjectileExplodeApplyComponent::OnShouldChopOffLimb.Raise(target, 1e9f, "head");
    }
};

TEST_F(Figures, AnArrowThroughAnyLimbKillsOnceWithOneHitSound) {
    // The shots fly level at three heights over feet at y -75: -54 is 21 above them and meets the
    // head, -65 is 10 above and meets an arm, -73 is 2 above and meets a leg. Arms and legs are
    // shot from both sides.
    const struct {
        Vector2 from, to;
        PerfectType perfect;
    } shots[] = {
        {{10, -54}, {45, -54}, PerfectType::Headshot}, {{10, -65}, {45, -65}, PerfectType::Armshot},
        {{60, -65}, {30, -65}, PerfectType::Armshot},  {{10, -73}, {45, -73}, PerfectType::Legshot},
        {{60, -73}, {30, -73}, PerfectType::Legshot},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(fmt::format("from {} {}", shot.from.x, shot.from.y));
        Play("hazards");
        const Witness witness(Enemy());
        FireArrow(shot.from, shot.to);
        Wait(3);

        EXPECT_EQ(witness.kills, 1);
        EXPECT_TRUE(witness.figure->Ragdoll2D()->IsActive());
        // `at` throws and so fails the test when no perfect came.
        EXPECT_EQ(witness.perfects.at(0), shot.perfect);
        EXPECT_EQ(TimesOf("hit_").size(), 1u);
        // Positive when the body moved the way the shot flew. For a shot from x 60 to 30 the sign
        // is -1, so a move to the left gives a positive product.
        EXPECT_GT((witness.figure->FocusPostion().x - EnemyFeet.x) * Sign(shot.to.x - shot.from.x), 0)
            << "thrown along the shot";
    }
}

TEST_F(Figures, AnArrowOfAnotherColourBreaksAndTheEnemyJeersOnce) {
    Play("hazards");
    FireArrow({10, -60}, {45, -60}, ShooterColorType::Blue);
    Wait(0.5);
    EXPECT_FALSE(Enemy()->Ragdoll2D()->IsActive());
    EXPECT_EQ(Clip(Enemy()), "enemy_laugh");
    EXPECT_TRUE(Shows("HA HA!"));

    // Gives the first jeer time to go, so that a text seen after the second arrow would be a new
    // one.
    Wait(2);
    FireArrow({10, -60}, {45, -60}, ShooterColorType::Blue);
    Wait(0.5);
    EXPECT_FALSE(Shows("HA HA!"));
}

TEST_F(Figures, AHostageCallsUntilItFallsAndItsDeathLosesTheLevel) {
    Play("hazards");
    EXPECT_TRUE(Shows("HELP!"));
    FireArrow({5, -55}, {-20, -50});
    Run("until state FriendlyDeath\nwait 0.4");
    EXPECT_FALSE(Shows("HELP!"));
    EXPECT_THAT(Clip(Enemy()), testing::StartsWith("enemy_dance"));
}

TEST_F(Figures, AShotOfAnAimingGunThroughAHostageOfItsLevelsKillsHerAtEveryHeightAndFrameRate) {
    struct Gun {
        std::string_view mode;
        ProjectileType projectile;
        WeaponType weapon;
    };
    const Gun guns[] = {
        {"BoltreachLegacyShotgun", ProjectileType::BoltreachShotgunBullet, WeaponType::BoltreachShotgun},
        {"BoltreachLegacySniper", ProjectileType::BoltreachSniperBullet, WeaponType::BoltreachSniper},
    };
    // Above her feet: shins, hips, chest and head.
    const float heights[] = {2, 7, 12, 17};
    // Keeps the test from passing without testing anything: a mode gets in only after a shot at a
    // hostage in one of its levels.
    std::set<std::string_view> crossed;
    for (const int fps : {30, 60, 120}) {
        Boot(fmt::format("--fps {}", fps));
        const Json levels = Run("levels");
        for (const Json& level : levels.At("levels").AsArray()) {
            const auto gun = std::ranges::find(guns, level.At("mode").AsString(), &Gun::mode);
            if (gun == std::end(guns)) continue;
            const std::string load = fmt::format("level {} {}", gun->mode, level.At("title").AsString());
            for (const float height : heights) {
                SCOPED_TRACE(fmt::format("{} at {} frames a second, {} above her feet", load, fps, height));
                // Loaded again for each height, because the shot before has killed the hostage.
                Run(load);
                const Ref<LevelHostage> hostage = Find<LevelHostage>();
                if (!hostage) break;
                const Ref<Shooter> shooter = Find<Shooter>();
                ASSERT_TRUE(shooter);
                const Vector2 feet(hostage->FocusPostion());
                // From the shooter's side, as the player's shot comes, and a little way off her.
                const float ahead = Sign(feet.x - shooter->FocusPostion().x);
                TimesOf("");
                // Killed by the shot itself: its hit, before the shot or her fall could have felled anyone else.
                bool killedByTheShot = false;
                hostage->OnHitted.Add(driver.get(), [&killedByTheShot](LevelTarget*) {
                    const auto standing = [](const LevelEnemy* enemy) { return !enemy->IsHitted(); };
                    killedByTheShot =
                        !TimesOf("hit_").empty() &&
                        std::ranges::all_of(PlacedObjects::OfClass<LevelEnemy>(), standing, &Ref<LevelEnemy>::Get);
                });
                // With the shooter on the left, the shot runs level from 7 before her to 30 behind
                // her. With the shooter on the right, both offsets change sign and the shot is
                // mirrored.
                Content::Management()->CreateProjectile(
                    gun->projectile, gun->weapon, ShooterColorType::Default,
                    {feet + Vector2(-7 * ahead, height), feet + Vector2(30 * ahead, height)});
                // Steps one frame at a time, for one second of game time at the most, and stops as
                // soon as she is hit.
                for (int frame = 0; frame < fps && !hostage->IsHitted(); ++frame) Wait(1.0 / fps);
                // The handler refers to a flag of this round, so it has to go before the flag
                // does; the hostage herself may outlive the round.
                hostage->OnHitted.RemoveAll(driver.get());
                EXPECT_TRUE(killedByTheShot);
                crossed.insert(gun->mode);
            }
        }
    }
    EXPECT_EQ(crossed.size(), std::size(guns)) << "each gun has levels with hostages";
}

TEST_F(Figures, AWeldedHostageRidesItsLedgeWhichTheWinStops) {
    Play("rider");
    const Ref<LevelHostage> hostage = Find<LevelHostage>();
    const Ref<LevelObject> ledge = Find<LevelObject>("Monolith", 1);
    Wait(1);
    const Vector2 offset = Vector2(hostage->FocusPostion()) - Vector2(ledge->transform->Position());
    // Without this, the check of the offset would also pass for a ledge that never moved.
    EXPECT_GT(ledge->transform->Position().x, -25) << "the ledge slides";
    EXPECT_LT(glm::distance(offset, {0, 4}), 0.5f) << "and carries the hostage";

    Find<LevelEnemy>()->MarkHitted();
    driver->WaitUntil([&] { return hostage->IsImmortal(); }, "the level was not won");
    const Vector3 stoppedAt = ledge->transform->Position();
    Wait(1);
    // Exact equality is meant: a body that is no longer simulated must not drift at all.
    EXPECT_EQ(ledge->transform->Position(), stoppedAt);
    EXPECT_FALSE(ledge->GetRigidbody2D()->IsSimulated());
    EXPECT_FALSE(hostage->Ragdoll2D()->IsActive());
}

TEST_F(Figures, AHostageCheersAtTheWinAndIsMortalAgainWhenReused) {
    Play("hazards");
    const Ref<LevelHostage> hostage = Find<LevelHostage>();
    // Its body is now one that was added at run time.
    hostage->ApplyRagdoll();
    Redraw();
    Wait(2);
    // Both enemies have to fall for the level to be won.
    for (int i = 0; i < 2; ++i) Find<LevelEnemy>({}, i)->MarkHitted();
    driver->WaitUntil([&] { return hostage->IsImmortal(); }, "the level was not won");
    EXPECT_EQ(Clip(hostage), "hostage_win");
    EXPECT_FALSE(hostage->StandRigidbody()->IsSimulated());

    Play("hazards");
    // The rest proves something only if the pool hands out the same hostage, the one that the win
    // made immortal.
    ASSERT_EQ(Find<LevelHostage>(), hostage);
    FireArrow({5, -55}, {-20, -50});
    Run("until state FriendlyDeath");
}

TEST_F(Figures, AFallKillsFromEveryHeightAndTheBodyComesToRestOnTheFloor) {
    // Eleven heights, from 25 to 150. The step of 12.5 is exact in binary, so the loop does reach
    // 150.
    for (float height = 25; height <= 150; height += 12.5f) {
        SCOPED_TRACE(height);
        Play("hazards");
        Drop(Enemy(), EnemyFeet + Vector2(0, height));
        // By now the enemy is limp but still falling, so it does not count as hit. Death comes
        // with the landing.
        Wait(0.3);
        EXPECT_TRUE(Enemy()->Ragdoll2D()->IsActive());
        EXPECT_FALSE(Enemy()->IsHitted());

        Wait(5);
        EXPECT_TRUE(Enemy()->IsHitted());
        const Ref<Rigidbody2D> trunk = Enemy()->Ragdoll2D()->RootRigidbody();
        // A body that sank through the floor would lie lower than this one unit of tolerance.
        EXPECT_GT(trunk->Position().y, EnemyFeet.y - 1);
        EXPECT_LT(glm::length(trunk->Velocity()), 1);
    }
}

TEST_F(Figures, EachHazardKillsOnceAndANewStrokeUndoesIt) {
    const struct {
        const char* name;
        std::function<void()> strike;
        PerfectType perfect;
    } hazards[] = {
        {"block", [] { Drop(Find<LevelObject>("WoodBox"), EnemyFeet + Vector2(0, 24 + 25 + 6.4f)); },
         PerfectType::ObjectDrop},
        {"spikes",
         [] {
             Drop(Enemy(), {-10, -16});
         },
         PerfectType::SpikesEnter},
        {"acid",
         [] {
             Drop(Enemy(), {-25, 38});
         },
         PerfectType::AcidEnter},
        {"laser",
         [] {
             Drop(Enemy(), {-20, 72});
         },
         PerfectType::LaserHit},
        {"ragdoll",
         [] {
             // Picks the enemy that is not the red one: index 1 when the red one comes first,
             // otherwise 0. Its falling body is the weapon.
             const Ref<LevelEnemy> other = Find<LevelEnemy>({}, Find<LevelEnemy>() == Enemy() ? 1 : 0);
             Drop(other, EnemyFeet + Vector2(0, 90));
         },
         PerfectType::LimbKill},
        {"dynamite",
         [] {
             // The box ends up at (52, -68.6), beside the enemy, and the arrow then comes straight
             // down on it at x 52.
             Drop(Find<LevelObject>("DynamiteBox"), EnemyFeet + Vector2(17, 6.4f));
             FireArrow({52, -40}, {52, -70});
         },
         PerfectType::Boom},
    };
    Boot("--pref is_blood_enabled=1");
    for (const auto& hazard : hazards) {
        SCOPED_TRACE(hazard.name);
        Play("hazards");
        // Taken before the strike, as the measure for the figure that the redraw or reload brings
        // back.
        const auto dressed = Attachments(Enemy());
        const Witness witness(Enemy());
        hazard.strike();
        driver->WaitUntil([&] { return witness.kills > 0; }, "it survived", 4);
        // While the level still plays, a hazard could strike again, so a second kill gets time to
        // show before the count is read.
        if (State() == LevelState::Playing) Wait(1.3);
        EXPECT_EQ(witness.kills, 1);
        EXPECT_THAT(witness.perfects, testing::Contains(hazard.perfect));

        // A new stroke undoes the death only while the level is still playing. A level that has
        // ended is loaded again instead.
        if (State() == LevelState::Playing) {
            Redraw();
        } else {
            Play("hazards");
        }
        ExpectWhole(Enemy());
        EXPECT_EQ(Attachments(Enemy()), dressed);
        EXPECT_EQ(Clip(Enemy()), "enemy_idle");
    }
}

TEST_F(Figures, AcidDissolvesEveryLimb) {
    Play("hazards");
    const Ref<LevelEnemy> enemy = Enemy();
    Drop(enemy, {-25, 38});
    Wait(2);
    EXPECT_EQ(enemy->ExplodedLimbs().size(), enemy->Limbs().size());
}

TEST_F(Figures, TwentyStrokesAfterKillsAndLostLimbsLeakNothing) {
    Boot("--pref is_blood_enabled=1");
    Play("hazards");
    const auto wreckAndRedraw = [this] {
        BlowApart(Enemy());
        Wait(0.3);
        Redraw();
    };
    // These rounds let the pools reach their full size and the pause lets effects end. The twenty
    // rounds after the first count must then add nothing to it.
    for (int i = 0; i < 12; ++i) wreckAndRedraw();
    Wait(8);
    const Json before = Run("state").At("counts");

    for (int i = 0; i < 20; ++i) wreckAndRedraw();
    Wait(8);
    const Json after = Run("state").At("counts");
    for (const char* count : {"bodies", "joints", "tweens", "subscriptions"})
        EXPECT_EQ(after.At(count), before.At(count)) << count;
    ExpectWhole(Enemy());
}

TEST_F(Figures, ALimbAboutToExplodeSparesTheFigureThatANewStrokeBringsBack) {
    Play("hazards");
    const Ref<LevelEnemy> enemy = Enemy();
    enemy->ApplyRagdoll();
    Wait(0.2);
    DynamiteSettings::ExplosionData blast;
    blast.enemyDamage = 1e9f;
    // The limb goes one physics step later; the stroke begins before that.
    DynamiteExplosion::OnLimbPartExploded.Raise(enemy, enemy->FindLimb("head")->LimbParts().front(), blast);
    EXPECT_TRUE(enemy->ExplodedLimbs().empty());
    // The start of the stroke is raised directly, with no waiting in between, so that no physics
    // step can pass between the blast and the stroke.
    ShootersInputLevelController::OnStartDraw.Raise(Find<Shooter>(), {-45, -61});
    Wait(0.5);
    // Whatever the pool made of it.
    EXPECT_TRUE(enemy->ExplodedLimbs().empty());
    EXPECT_TRUE(enemy->FindLimb("head")->LimbParts().front()->MainCollider()->IsEnabled());
    // The old object was checked above. This looks at the red enemy now in the level, which may be
    // another one.
    ExpectWhole(Enemy());
}

TEST_F(Figures, AStrokeOutlinesTheEnemiesOfItsColourUntilAfterTheShot) {
    Play("hazards");
    const auto isOutlined = [](const LevelTarget* target) {
        return target->GetSkeletonAnimation()->materialOverride != nullptr;
    };
    // The second round shows that the outline comes back after it has been cleared once.
    for (int stroke = 0; stroke < 2; ++stroke) {
        Redraw();
        for (int i = 0; i < 2; ++i) EXPECT_EQ(isOutlined(Find<LevelEnemy>({}, i)), Find<LevelEnemy>({}, i) == Enemy());
        Wait(1);
        EXPECT_FALSE(isOutlined(Enemy()));
    }
}

TEST_F(Figures, DeathsTogetherCryInTurnAndACancelledOneDelaysNoLaterCry) {
    Play("figures");
    // Each round causes a death and loads the level again at once, which cancels the cry. If
    // cancelled cries kept their turn, five of them would delay the first cry below.
    for (int i = 0; i < 5; ++i) {
        Enemy()->MarkHitted();
        Play("figures");
    }

    const double start = Time::UnscaledNow();
    for (int i = 0; i < 2; ++i) Find<LevelEnemy>({}, i)->MarkHitted();
    Wait(0.35);
    const std::vector<double> cries = TimesOf("Audio_Character");
    ASSERT_EQ(cries.size(), 2u);
    // The first cry comes at once, and the second waits more than 0.1 seconds for its turn.
    EXPECT_LT(cries[0] - start, 0.05);
    EXPECT_GT(cries[1] - cries[0], 0.1);
}

TEST_F(Figures, AnEnemyReusedFromAnAimingModeIsHurtByItsOwnColourOnly) {
    Play("aiming", "BoltreachLegacySniper");
    const Ref<LevelEnemy> colorless = Find<LevelEnemy>();
    FireArrow({0, -58}, {25, -58}, ShooterColorType::Green);
    Wait(0.3);
    // In the aiming mode the enemy has no colour, so a green arrow kills it. The red enemy of the
    // next level must not keep that trait.
    EXPECT_TRUE(colorless->IsHitted());

    Play("hazards");
    FireArrow({10, -60}, {45, -60}, ShooterColorType::Green);
    Wait(0.5);
    EXPECT_FALSE(Enemy()->IsHitted());
}

TEST_F(Figures, PanicLastsWhileTheAimDoes) {
    Play("hazards");
    ShooterEnemyAiming::OnAimAtEnemy.Raise(Enemy());
    Wait(2);
    EXPECT_THAT(Clip(Enemy()), testing::AnyOf("enemy_panic", "enemy_cower"));
    EXPECT_EQ(Clip(Find<LevelHostage>()).find("panic"), std::string::npos);

    // Null says that no enemy is being aimed at any more.
    ShooterEnemyAiming::OnAimAtEnemy.Raise(nullptr);
    Wait(1.5);
    EXPECT_EQ(Clip(Enemy()), "enemy_idle");
}

TEST_F(Figures, APulledFigureFeelsNothingForAMomentAndThenEachContactOnce) {
    Play("hazards");
    const Object listener;
    int contacts = 0;
    LimbsVisualDamageLevelTargetComponent::OnMonolithCollision.Add(&listener, [&] { ++contacts; });
    // Feigns one contact of the head with the wall, then gives the number of reports and sets the
    // counter back to 0.
    const auto touchWall = [&] {
        LevelTargetLimb* head = Enemy()->FindLimb("head");
        head->OnCollidableObjectHitted.Raise(Find<LevelObject>("Monolith")->GetComponentInChildren<CollidableObject>(),
                                             head);
        return std::exchange(contacts, 0);
    };

    // Pulled twice on purpose: if each pull added a handler of its own, the single touch after the
    // pause would be reported twice.
    for (int pull = 0; pull < 2; ++pull)
        ProjectilePullThrowComponent::OnObjectPull.Raise(Enemy(), Enemy()->StandRigidbody());
    EXPECT_EQ(touchWall(), 0);
    Wait(2);
    // Drops contacts that the pulled body made by itself during the pause.
    contacts = 0;
    EXPECT_EQ(touchWall(), 1);
}

TEST_F(Figures, APortalLeavesAllOfAChoppedOffLimbBehind) {
    Play("hazards");
    const Ref<LevelEnemy> enemy = Enemy();
    const auto portal = [](Vector3 position) {
        return Content::Management()->CreatePortalObject(nullptr, position, 0, PortalObjectType::First);
    };
    const Ref<PortalObject> entrance = portal({0, -200, 0});
    const Ref<PortalObject> exit = portal({40, 30, 0});
    enemy->ApplyRagdoll();
    enemy->AddChoppedOffLimb("arm_front");

    EXPECT_TRUE(enemy->TryTeleport(entrance, exit));
    for (const Rigidbody2D* body : enemy->Ragdoll2D()->Rigidbodies()) {
        // The forearm hangs from the chopped arm, so it has to stay behind too. The enemy stands
        // at about y -75 and the exit is at y 30, so a body below 0 has not gone through.
        const bool staysBehind = body->Name() == "arm_front" || body->Name() == "forearm_front";
        EXPECT_EQ(body->Position().y < 0, staysBehind) << body->Name();
    }
    // The enemy was almost still when it entered, so it leaves the exit upwards with the least
    // speed that the settings allow.
    EXPECT_FLOAT_EQ(enemy->Ragdoll2D()->RootRigidbody()->Velocity().y,
                    IngameData::Settings().portalsSettings->minLevelTargetVelocityMagnitude);
    EXPECT_FALSE(enemy->TryTeleport(exit, entrance)) << "locked for a moment";
}

}  // namespace
}  // namespace Inkvale
