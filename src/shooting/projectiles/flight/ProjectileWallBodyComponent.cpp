#include "shooting/projectiles/flight/ProjectileWallBodyComponent.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileWallBodyComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    walls.clear();
    if (solid) {
        for (const Ref<LevelObjectMonolith>& wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
            const Ref<EdgeCollider2D> collider = wall->MonolithCollider();
            if (!collider) continue;
            Physics2D::IgnoreCollision(solid, collider);
            walls.emplace_back(collider);
        }
    }
    // Ahead of the smash's impulses, which the body takes where its solid meets the wall.
    mainProjectile->OnShouldSmash.Add(this, &ProjectileWallBodyComponent::Projectile_OnShouldSmash);
    mainProjectile->OnShouldStop.Add(this, &ProjectileWallBodyComponent::Projectile_OnShouldStop);
}

void ProjectileWallBodyComponent::Deinitialize() {
    mainProjectile->OnShouldSmash.RemoveAll(this);
    mainProjectile->OnShouldStop.RemoveAll(this);
    MeetWalls();
    ProjectileComponent::Deinitialize();
}

void ProjectileWallBodyComponent::Land() {
    if (walls.empty()) return;
    Rigidbody2D* body = mainProjectile->MainRigidbody2D();
    const Inkvale::PreviousFrameRigidbody2D* before = mainProjectile->PreviousFrameRigidbody2D();
    // One that stays in the wall is frozen where it stays.
    if (body->IsSimulated() && before != nullptr) {
        // The head met the wall somewhere in the last step, by which the body may have gone on into it; a wall has no
        // inside, so the solid is put back where it would have met the wall, as it does from open air.
        const Vector2 from = before->Position();
        const Vector2 way = body->Position() - from;
        std::vector<RaycastHit2D> hits;
        if (glm::length(way) > 1e-4f)
            Physics2D::CircleCastAll(from, solid->Radius(), way, glm::length(way), LayerMask::All(), hits);
        const auto hit = std::ranges::find_if(
            hits, [this](const RaycastHit2D& each) { return std::ranges::find(walls, each.collider) != walls.end(); });
        if (hit != hits.end() && hit->distance > 0) body->SetPosition(hit->centroid);
    }
    MeetWalls();
}

void ProjectileWallBodyComponent::MeetWalls() {
    for (const Ref<Collider2D>& wall : std::exchange(walls, {})) {
        if (wall && solid) Physics2D::IgnoreCollision(solid, wall, false);
    }
}

void ProjectileWallBodyComponent::Projectile_OnShouldSmash(CollidableObject*) {
    Land();
}

void ProjectileWallBodyComponent::Projectile_OnShouldStop() {
    Land();
}

}  // namespace Inkvale
