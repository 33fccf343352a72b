/*
 * Changes a projectile's motion after a smash, with values chosen by the kind of object it hit.
 */
#include "levels/physics/PhysicsSolutions.h"

#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/explosions/ProjectileSmashSettings.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void PhysicsSolutions::ApplySmashSettings(Projectile* projectile, Vector2 smashPosition,
                                          CollidableObjectType smashType) {
    const ProjectileSmashSettings& settings = *IngameData::Settings().projectileSmashSettings;
    Rigidbody2D& body = *projectile->MainRigidbody2D();
    // Scaling comes before the impulses, so they act in full: a velocity of (10, 0) with a saved
    // part of 0.3 becomes (3, 0), and the push is added to that.
    body.SetVelocity(body.Velocity() * settings.FindSavedVelocityPart(smashType));
    body.SetAngularVelocity(0);

    // The direction starts from the sampled position, which the contact has not yet altered.
    const Vector2 push = Normalized(Vector2(projectile->PreviousFrameRigidbody2D()->Position()) - smashPosition);
    body.AddTorque(settings.FindAdditionalTorque(smashType), ForceMode2D::Impulse);
    body.AddForce(push * settings.FindAdditionalSmashForce(smashType), ForceMode2D::Impulse);
    if (const NumberAnimation* gravity = settings.FindSmashGravityScaleAnimation(smashType)) {
        gravity->Play({&body, &Rigidbody2D::SetGravityScale}, projectile);
    }
}

}  // namespace Inkvale
