#include <limits>
#include <optional>

#include "core/services/GameServices.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/ShootingTest.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileReboundComponent.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/weapons/GravitygunBeam.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"
#include "shooting/weapons/settings/BoltreachShotgunSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

/// Each aiming weapon on a level of its own with the same enemies, who stand in open air near and far, ahead of the
/// shooter, above him and behind him.
struct Gun {
    const char* name;
    const char* mode;
    const char* title;
    /// How far beside its ray the shot reaches, beyond the radius of its projectiles: half the row of pellets, or
    /// half the beam of a gun that fires none.
    float (*spread)();
};

float NoSpread() {
    return 0;
}

float HalfTheRow() {
    const auto* settings =
        dynamic_cast<const BoltreachShotgunSettings*>(WeaponSettings::Of(WeaponType::BoltreachShotgun));
    const int pellets = settings->projectilesCountPerShot;
    return settings->spawnWidth * static_cast<float>(pellets - 1) / static_cast<float>(pellets + 1) / 2;
}

float HalfTheBeam() {
    return GravitygunBeam::Radius(
        dynamic_cast<const BoltreachGravitygunSettings*>(WeaponSettings::Of(WeaponType::BoltreachGravitygun)));
}

constexpr Gun Guns[] = {{"Sniper", "BoltreachLegacySniper", "test_aim_open_sniper", NoSpread},
                        {"Shotgun", "BoltreachLegacyShotgun", "test_aim_open_shotgun", HalfTheRow},
                        {"PortalGun", "BoltreachLegacyPortalgun", "test_aim_open_portal", NoSpread},
                        {"GravityGun", "BoltreachLegacyGravygun", "test_aim_open_gravity", HalfTheBeam}};

/// The enemies of those levels, by where their feet are.
constexpr Vector2 Enemies[] = {{16, -66}, {51, -19}, {24, 23}, {-44, 3}, {-48, -66}};

/// Half the world that the screen shows, less a margin.
constexpr Vector2 Seen(58, 100);

/// Beyond the reach, for the steps in which a projectile's contacts are found.
constexpr float Clearance = 0.25f;

/// How a shot went.
struct Shot {
    /// The enemy aimed at, or beside.
    Ref<LevelTarget> enemy;
    /// His figure was passed through by a projectile on its straight way, before any rebound, or caught by the beam.
    bool isMet = false;
    /// The least that his figure came to the ray that the player aimed with, from the shot until the flight was over.
    float gap = std::numeric_limits<float>::max();
    /// Of the widest projectile of the shot.
    float radius = 0;
};

class OpenAir : public ShootingTest, public testing::WithParamInterface<Gun> {
protected:
    /// Loads the level anew and aims at the middle of the enemy who stands there, or beside him on that side, the ray
    /// passing so far from his figure as he stood before the shot.
    Shot Fire(const Gun& gun, Vector2 feet, float side = 0, float beyond = 0) {
        Play(gun.mode, gun.title);
        Run("wait 0.5");
        Shot shot{.enemy = EnemyAt(feet)};
        const LevelTarget& enemy = *shot.enemy;
        const Vector2 middle = Outline(enemy).Center();
        const auto start = [] { return Vector2(FirstShooter().AimingAnimation()->WeaponRoot()->Position()); };

        // He moves as he stands: his reach is the widest of a while.
        float sideways = 0;
        for (int frame = 0; side != 0 && frame < 40; ++frame) {
            sideways = std::max(sideways, Reach(enemy, middle, middle - start(), side) + beyond);
            Run("wait 0.05");
        }
        // The ray starts at the shooter's weapon root, which his pose moves as he turns to the finger: the aim is
        // taken anew from where that is now, until it settles. A figure that the aim crosses flinches, so the finger
        // never passes over him.
        const auto aim = [&] { return AimPassing(start(), middle, side * sideways); };
        Down(aim());
        for (int settling = 0; settling < 3; ++settling) {
            Run("wait 0.1");
            Glide(aim());
        }
        Run("wait 0.1");

        std::optional<std::pair<Vector2, Vector2>> ray;
        FirstShooter().AddOnShootCallback(driver.get(),
                                          [&ray, start](Vector2 direction) { ray.emplace(start(), direction); });
        std::vector<Ref<CollisionNotifier>> notifiers;
        bool isStraight = true;
        ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* projectile) {
            shot.radius = std::max(shot.radius, TriggerRadius(*projectile));
            projectile->ProjectileCollisionNotifier()->OnCustomTriggerEnter2D.Add(
                driver.get(), [&](SceneObject*, Collider2D* other) {
                    const Ref<CollidableObject> collidable = other->GetComponent<CollidableObject>();
                    if (isStraight && collidable && collidable->Owner<LevelTarget>() == shot.enemy) shot.isMet = true;
                });
            notifiers.push_back(projectile->ProjectileCollisionNotifier());
        });
        ProjectileReboundComponent::OnRebound.Add(driver.get(), [&] { isStraight = false; });
        ProjectilePullThrowComponent::OnObjectPull.Add(driver.get(), [&](LevelObject* object, Rigidbody2D*) {
            if (object == shot.enemy.Get()) shot.isMet = true;
        });

        Up();
        EXPECT_TRUE(ray.has_value()) << "no shot";
        for (int frame = 0; ray && frame < 50 && !shot.enemy->IsHitted(); ++frame) {
            shot.gap = std::min(shot.gap, Gap(enemy, ray->first, ray->second));
            Run("wait 0.0166");
        }

        for (const Ref<CollisionNotifier>& notifier : notifiers) {
            if (notifier) notifier->OnCustomTriggerEnter2D.RemoveAll(driver.get());
        }
        ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());
        ProjectileReboundComponent::OnRebound.RemoveAll(driver.get());
        ProjectilePullThrowComponent::OnObjectPull.RemoveAll(driver.get());
        return shot;
    }

    /// A point of the screen on the ray from the start that passes that point at that distance.
    static Vector2 AimPassing(Vector2 start, Vector2 point, float sideways) {
        const float distance = glm::distance(start, point);
        const Vector2 direction = Normalized(Rotated(point - start, glm::degrees(std::asin(sideways / distance))));
        float along = distance;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(direction[axis]) > 1e-3f)
                along =
                    std::min(along, ((direction[axis] > 0 ? Seen[axis] : -Seen[axis]) - start[axis]) / direction[axis]);
        }
        return start + direction * along;
    }

    static Ref<LevelTarget> EnemyAt(Vector2 feet) {
        for (LevelTarget* target : GameServices::Instance()->LevelControllerService()->Target()->GetTargets()) {
            if (glm::distance(Vector2(target->transform->Position()), feet) < 0.1f) return target;
        }
        ADD_FAILURE() << "no enemy at " << feet.x << ", " << feet.y;
        return nullptr;
    }

    static Rect Outline(const LevelTarget& target) {
        std::optional<Rect> outline;
        for (const Ref<CollidableObject>& collidable : Scene::Get().FindAll<CollidableObject>()) {
            if (collidable->Owner<LevelTarget>().Get() != &target) continue;
            for (const Ref<Collider2D>& collider : collidable->sceneObject->GetComponents<Collider2D>()) {
                if (!collider->IsActiveAndEnabled()) continue;
                const Rect part = collider->Bounds();
                outline = outline ? Rect::FromMinMax(glm::min(outline->Min(), part.Min()),
                                                     glm::max(outline->Max(), part.Max()))
                                  : part;
            }
        }
        return outline.value_or(Rect());
    }

    static bool Meets(const LevelTarget& target, Vector2 origin, Vector2 direction) {
        static std::vector<RaycastHit2D> hits;
        Physics2D::RaycastAll(origin, direction, 300, LayerMask::All(), hits);
        return std::ranges::any_of(hits, [&target](const RaycastHit2D& hit) {
            const Ref<CollidableObject> collidable = hit.collider->GetComponent<CollidableObject>();
            return collidable && collidable->Owner<LevelTarget>().Get() == &target;
        });
    }

    /// How far the figure reaches to that side of the line through the point, as the rays parallel to it find him.
    static float Reach(const LevelTarget& target, Vector2 point, Vector2 along, float side) {
        const Vector2 direction = Normalized(along);
        const Vector2 across = Vector2(-direction.y, direction.x) * side;
        for (float offset = 30; offset > 0; offset -= 0.05f) {
            if (Meets(target, point + across * offset - direction * 100.0f, direction)) return offset;
        }
        return 0;
    }

    /// How near the figure comes to the ray, as the rays parallel to it find him; 0 when it meets him.
    static float Gap(const LevelTarget& target, Vector2 origin, Vector2 direction) {
        const Vector2 across(-direction.y, direction.x);
        for (float offset = 0; offset < 30; offset += 0.05f) {
            if (Meets(target, origin + across * offset, direction) ||
                Meets(target, origin - across * offset, direction))
                return offset;
        }
        return 30;
    }

    static float TriggerRadius(const Projectile& projectile) {
        float largest = 0;
        for (const Ref<CircleCollider2D>& circle : projectile.GetComponentsInChildren<CircleCollider2D>())
            if (circle->IsTrigger()) largest = std::max(largest, circle->Radius());
        return largest;
    }
};

TEST_P(OpenAir, AShotAtAnEnemysMiddleMeetsHimAndOneBesideHimDoesNot) {
    const Gun& gun = GetParam();
    for (const Vector2& feet : Enemies) {
        SCOPED_TRACE(fmt::format("at {}, {}", feet.x, feet.y));
        const Shot hit = Fire(gun, feet);
        EXPECT_TRUE(hit.isMet) << "aimed at his middle";

        const float beyond = hit.radius + gun.spread() + Clearance;
        for (const float side : {-1.0f, 1.0f}) {
            // A figure may still reach into the ray in the flight, by as much as it flinches: aimed further out, the
            // shot shows what it does once he keeps clear.
            std::optional<Shot> clear;
            for (float further = 0; !clear && further < 6; further += 2) {
                const Shot miss = Fire(gun, feet, side, beyond + further);
                if (miss.gap >= beyond) clear = miss;
            }
            ASSERT_TRUE(clear.has_value()) << "he kept reaching into the ray on side " << side;
            EXPECT_FALSE(clear->isMet) << "aimed to side " << side << ", " << clear->gap << " from his figure";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Guns, OpenAir, testing::ValuesIn(Guns),
                         [](const testing::TestParamInfo<Gun>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace Inkvale
