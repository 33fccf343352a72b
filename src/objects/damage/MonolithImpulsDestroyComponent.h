#pragma once

#include "objects/damage/ImpulseDestroyComponent.h"

namespace Inkvale {

class CollidableObject;

/// Breaks a prop that hits a wall hard enough.
class MonolithImpulsDestroyComponent final : public ImpulseDestroyComponent {
private:
    void HandleCollision(const CollidableObject& other) override;
};

}  // namespace Inkvale
