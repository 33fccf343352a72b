#pragma once

#include "core/enums/ShooterColorType.h"
#include "core/level/LevelState.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Event.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class ISkeletonAnimation;

/// Dresses the shooter in the player's outfit and weapon, in its own colour: when the level is built, and whenever the
/// player picks another.
class ShooterSkinComponent final : public ShooterComponent {
public:
    static inline Event<WeaponSkinType> OnWeaponSkinApplied;

    /// Puts an outfit on a figure of the shooter's rig, such as a portrait on a screen. It starts the animation afresh,
    /// which drops its tracks and subscribers; a missing skin is logged and leaves the figure as it was.
    static void WearOutfit(ShooterSkinType skinType, ISkeletonAnimation* animation, ShooterColorType colorType);

    void StartGame() override;
    void Deinitialize() override;

private:
    void RefreshSkin();
    void OnSkinChanged();
    void Level_OnLevelStateChanged(LevelState state);

    bool allowChangeSkins = false;
};

}  // namespace Inkvale
