#pragma once

#include "objects/damage/ImpulseDestroyComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;
class LevelTargetLimbPart;
class PhysicalLevelObject;
class PreviousFrameRigidbody2D;

/// Breaks a prop under the blows of other props, of figures and of the pet.
class PhysicalObjectImpulsDestroyComponent final : public ImpulseDestroyComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void HandleCollision(const CollidableObject& other) override;
    void HandleProp(PhysicalLevelObject* other);
    void HandleEnemy(LevelTarget* enemy, const LevelTargetLimbPart* part);
    void HandleRagdollPart(LevelTarget* enemy, const LevelTargetLimbPart& part);
    void ReceiveEnemyBlow(const PreviousFrameRigidbody2D* enemyBody, float enemyMass);
};

}  // namespace Inkvale
