#pragma once

#include "presentation/effects/HeldEffect.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelObject;
class Rigidbody2D;

/// Shows that the gravity gun holds the figure.
class PullLevelTargetEffectComponent final : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D* body);
    void PullThrow_OnObjectReleased(LevelObject* released);

    HeldEffect pulledEffectHandler;
};

}  // namespace Inkvale
