#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"

namespace Inkvale {

class Transform;

/// A level object starts play, under the level's root transform.
class IStartGame {
public:
    virtual ~IStartGame() = default;
    virtual void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) = 0;
};

}  // namespace Inkvale
