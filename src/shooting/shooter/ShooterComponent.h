#pragma once

#include "engine/base/Ref.h"

namespace Inkvale {

class LevelContext;
class PlayerData;
class Shooter;
enum class WeaponSkinType;

/// One behaviour of a shooter. It goes through all three steps again before every stroke.
class ShooterComponent : public Object {
public:
    virtual void Initialize(Shooter* owner);
    virtual void StartGame() = 0;
    virtual void Deinitialize() = 0;

protected:
    static const LevelContext& Context();
    static PlayerData& Player();
    /// The player's skin for the level's weapon.
    static WeaponSkinType CurrentWeaponSkin();

    Ref<Shooter> shooter;
};

}  // namespace Inkvale
