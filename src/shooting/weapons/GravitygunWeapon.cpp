/*
 * Alternates between two kinds of shot: one from Idle asks for an object to be pulled, and one
 * from Pulling throws it. The events of ProjectilePullThrowComponent bring the state back when a
 * pull fails, and the beam's sound loops from the start of aiming until the shot.
 */
#include "shooting/weapons/GravitygunWeapon.h"

#include "core/keys/AudioKeys.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"

namespace Inkvale {

void GravitygunWeapon::Shot(const Aim& aim, const std::vector<Vector2>& path) {
    const Vector2 direction = aim.direction;
    if (shotState == ShotState::Pulling) {
        // The pull itself spends nothing; its price is paid here at the throw, or in
        // Carrier_OnPullMiss.
        SpendShot();
        OnShouldThrowObject.Raise(direction);
        shotState = ShotState::Idle;
    } else {
        // First, because a grab that finds nothing reports its miss inside the request.
        shotState = ShotState::Pulling;
        Fire(ShooterColorType::Default, path);
        OnShouldPullObject.Raise(projectilesSpawnRoot, direction);
    }
    TriggerShotCallback(direction);
    StopBeamSound();
}

void GravitygunWeapon::SubscribeToEvents() {
    ProjectilePullThrowComponent::OnPullMiss.Add(this, &GravitygunWeapon::Carrier_OnPullMiss);
    ProjectilePullThrowComponent::OnPullAborted.Add(this, &GravitygunWeapon::Carrier_OnPullAborted);
    Shooter::OnStartAiming.Add(this, &GravitygunWeapon::Shooter_OnStartAiming);
}

void GravitygunWeapon::UnsubscribeFromEvents() {
    ProjectilePullThrowComponent::OnPullMiss.RemoveAll(this);
    ProjectilePullThrowComponent::OnPullAborted.RemoveAll(this);
    Shooter::OnStartAiming.RemoveAll(this);
}

void GravitygunWeapon::Deinitialize() {
    StopBeamSound();
    Weapon::Deinitialize();
}

void GravitygunWeapon::StopBeamSound() {
    // The stored id is emptied as it is handed over, so a later call does not stop the same sound
    // twice.
    SoundManager::Instance()->StopSound(std::exchange(soundGuid, {}));
}

void GravitygunWeapon::Carrier_OnPullMiss() {
    SpendShot();
    shotState = ShotState::Idle;
}

void GravitygunWeapon::Shooter_OnStartAiming() {
    // While an object is held the next shot is a throw, so no beam sound is started.
    if (shotState != ShotState::Idle) return;
    // Ends a loop left from an earlier aim, whose id would otherwise be overwritten and the sound
    // left running.
    StopBeamSound();
    soundGuid = SoundManager::Instance()->PlaySound(AudioKeys::Ingame::GRAVYGUNBEAMLOOP, 1, true);
}

}  // namespace Inkvale
