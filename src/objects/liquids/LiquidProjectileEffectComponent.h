#pragma once

#include "objects/liquids/LiquidGraphicVisualComponent.h"

namespace Inkvale {

class Collider2D;
class SceneObject;

/// Plays a splash where a projectile enters the pool.
class LiquidProjectileEffectComponent final : public LiquidGraphicVisualComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
};

}  // namespace Inkvale
