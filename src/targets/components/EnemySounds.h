#pragma once

#include "engine/base/Guid.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class LevelTarget;
class LevelTargetLimb;

/// A figure's thuds against walls, and its fright at being aimed at.
class EnemySounds : public LevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void VisualDamage_OnMonolithCollision(LevelTargetLimb* limb, float damage);
    void Aiming_OnAimAtEnemy(LevelTarget* target);
    void LevelTarget_OnHitted();

    Guid aimingSoundGuid;
};

}  // namespace Inkvale
