#pragma once

#include "core/level/LevelState.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Event.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

/// Dresses the shooter in the player's outfit and weapon, in its own colour: when the level is built, and whenever the
/// player picks another.
class ShooterSkinComponent final : public ShooterComponent {
public:
    static inline Event<WeaponSkinType> OnWeaponSkinApplied;

    void StartGame() override;
    void Deinitialize() override;

private:
    void RefreshSkin();
    void OnSkinChanged();
    void Level_OnLevelStateChanged(LevelState state);

    bool allowChangeSkins = false;
};

}  // namespace Inkvale
