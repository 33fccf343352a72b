#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// Weapon settings that give the scope under the finger its look.
class IProjectileSightSettings {
public:
    virtual ~IProjectileSightSettings() = default;
    virtual Ref<Sprite> SightSprite() const = 0;
    virtual Color SightColor() const = 0;
};

}  // namespace Inkvale
