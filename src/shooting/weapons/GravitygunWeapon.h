#pragma once

#include "engine/base/Guid.h"
#include "shooting/weapons/Weapon.h"

namespace Inkvale {

/// Grabs with one shot and throws with the next. The carrier that it fires does both, on its requests. A throw, a miss
/// and a lost grip each cost a shot.
class GravitygunWeapon final : public Weapon {
public:
    /// The muzzle, and the direction of the aim.
    static inline Event<Transform*, Vector2> OnShouldPullObject;
    static inline Event<Vector2> OnShouldThrowObject;

    using Weapon::Weapon;

    bool CanShoot() const override { return ProjectilesCount() > 0; }
    void Shot(const Aim& aim, const std::vector<Vector2>& path) override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void Deinitialize() override;

private:
    enum class ShotState { Idle, Pulling };

    void StopBeamSound();
    void Carrier_OnPullMiss();
    void Carrier_OnPullAborted() { shotState = ShotState::Idle; }
    void Shooter_OnStartAiming();

    ShotState shotState = ShotState::Idle;
    Guid soundGuid;
};

}  // namespace Inkvale
