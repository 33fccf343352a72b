#pragma once

#include <string>

#include "core/level/LevelState.h"
#include "engine/base/Math.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

/// The flash and the sound of each shot.
class ShotVfx : public ShooterComponent {
public:
    void Initialize(Shooter* owner) override;
    void StartGame() override;
    void Deinitialize() override;

protected:
    /// Null for a weapon without a flash.
    virtual EffectHandler* PlayFx();
    void ChangeSfx(std::string key) { shotSoundEffectName = std::move(key); }
    Vector3 FxPosition() const;
    /// Its x axis lies along the aim, whichever way the shooter faces.
    Quaternion FxRotation() const;

    std::string shotEffectName;

private:
    void Weapon_OnShot() { PlayFx(); }
    void Level_OnLevelStateChanged(LevelState state);

    std::string shotSoundEffectName;
    HeldEffect effectHandler;
    WeaponSkinType weaponSkinType{};
};

}  // namespace Inkvale
