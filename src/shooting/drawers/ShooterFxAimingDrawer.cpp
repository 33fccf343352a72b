/*
 * Casts the gravity gun's beam at every move of the finger and uses the result twice, for the
 * trajectory and for the visible effect. StartDrawing shows the beam at zero length,
 * DrawShotDirection gives it length, place and angle, and ClearDraw hides it. The weapon's throw
 * and pull events also clear it, through Gravitygun_OnShot.
 */
#include "shooting/drawers/ShooterFxAimingDrawer.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "shooting/drawers/GravitygunAimVfx.h"
#include "shooting/weapons/GravitygunBeam.h"
#include "shooting/weapons/GravitygunWeapon.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ShooterFxAimingDrawer::Initialize(Transform* levelTransform, WeaponType type) {
    shotRenderer = Content::Management()->CreateGravyShotLineRenderer(levelTransform);
    shotRenderer->Initialize();
    StraightAimingDrawer::Initialize(levelTransform, type);
    GravitygunWeapon::OnShouldThrowObject.Add(this, &ShooterFxAimingDrawer::Gravitygun_OnShot);
    GravitygunWeapon::OnShouldPullObject.Add(this, &ShooterFxAimingDrawer::Gravitygun_OnShot);
}

void ShooterFxAimingDrawer::Deinitialize() {
    // The handlers reach shotRenderer through ClearDraw, so they are removed before it is
    // destroyed.
    GravitygunWeapon::OnShouldThrowObject.RemoveAll(this);
    GravitygunWeapon::OnShouldPullObject.RemoveAll(this);
    StraightAimingDrawer::Deinitialize();
    if (!shotRenderer) return;
    shotRenderer->Deinitialize();
    Destroy(shotRenderer->sceneObject);
}

void ShooterFxAimingDrawer::StartDrawing(Vector2 touchPosition) {
    StraightAimingDrawer::StartDrawing(touchPosition);
    SetCurrentDirection(Normalized(touchPosition));
    // Until the first aim it would show where the last one left it.
    shotRenderer->RecalculateDistance(0);
    shotRenderer->Play();
}

void ShooterFxAimingDrawer::DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) {
    StraightAimingDrawer::DrawShotDirection(startPosition, touchPosition);
    const Vector2 direction = CurrentDirection();
    GravitygunBeam::CastAll(startPosition, direction, beamRadius, hits);
    // The front hit is taken as the nearest, which relies on CastAll filling the list in order of
    // distance. A front hit at 3.5 ends the beam at 3.5; with no hit it runs the full
    // rendererMagnitude.
    const float length = hits.empty() ? rendererMagnitude : hits.front().distance;
    // The trajectory gets the same length as the effect below, so the two end at the same point.
    AimAlong(startPosition, length);

    shotRenderer->RecalculateDistance(length);
    shotRenderer->transform->SetPosition(startPosition);
    // The effect is stretched along its local x axis, so turning that axis to the aim lays the
    // beam on the trajectory.
    shotRenderer->transform->SetRotation(RotationAboutZ(Heading(direction)));
}

void ShooterFxAimingDrawer::ApplySettings(WeaponType type) {
    // The cast gives null when the weapon's settings are of another type, and that null is handed
    // on to Radius.
    beamRadius = GravitygunBeam::Radius(dynamic_cast<const BoltreachGravitygunSettings*>(WeaponSettings::Of(type)));
}

void ShooterFxAimingDrawer::ClearDraw(bool isImmediately) {
    StraightAimingDrawer::ClearDraw(isImmediately);
    shotRenderer->StopDrawing();
}

}  // namespace Inkvale
