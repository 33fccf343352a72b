/*
 * Carries a pooled projectile through one flight after another. `Initialize` wakes the body and
 * builds a new list of components, `InvokeShotEvent` hands them the path, and `Deinitialize` ends
 * and drops them. The body and the other linked parts stay from flight to flight.
 */
#include "shooting/projectiles/Projectile.h"

#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

void Projectile::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("mainRigidbody2D", mainRigidbody2D);
    visit("typesThatDestroyProjectile", typesThatDestroyProjectile);
    visit("physicalLevelObjectTypes", physicalLevelObjectTypes);
    visit("projectileCollisionNotifier", projectileCollisionNotifier);
    visit("mainRenderer", mainRenderer);
    visit("root", root);
}

// The two type lists are not tested here, so content may leave them empty.
void Projectile::CheckContent() {
    if (!mainRigidbody2D || !projectileCollisionNotifier || !mainRenderer || !root)
        throw ContentError("a projectile needs its body, its relay, its renderer and its root");
}

void Projectile::Initialize(WeaponType weaponType) {
    ++flightNumber;
    // An arrow that stuck in a wall comes back from the pool frozen.
    mainRigidbody2D->SetSimulated(true);
    projectileComponents = CoreComponents();
    // The whole list is stored before the first component starts, and they start in list order.
    for (const auto& component : projectileComponents) component->Initialize(this, weaponType);
    previousFrameRigidbody2D = Make<Inkvale::PreviousFrameRigidbody2D>(mainRigidbody2D);
}

void Projectile::InvokeShotEvent(const std::vector<Vector2>& trajectory) {
    // Requires `Initialize` first, which makes this object. It starts before the event, so it is
    // already running when the components hear of the shot.
    previousFrameRigidbody2D->Initialize();
    OnShouldShot.Raise(trajectory);
}

void Projectile::Deinitialize() {
    // Null on a projectile that has never flown.
    if (previousFrameRigidbody2D) previousFrameRigidbody2D->Deinitialize();
    // The list is emptied before the loop, so a repeated or nested call does not deinitialize a
    // component twice.
    for (const auto& component : std::exchange(projectileComponents, {})) component->Deinitialize();
}

Vector2 Projectile::CurrentPosition() const {
    return mainRigidbody2D->Position();
}

Transform* Projectile::ProjectileSpriteRoot() const {
    return mainRenderer->transform;
}

}  // namespace Inkvale
