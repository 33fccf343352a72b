#pragma once

#include "shooting/projectiles/impact/ProjectileApplyRagdollComponent.h"

namespace Inkvale {

/// Knocks down any figure but a shooter.
class ProjectileEnemyApplyRagdollComponent : public ProjectileApplyRagdollComponent {
public:
    using ProjectileApplyRagdollComponent::ProjectileApplyRagdollComponent;

protected:
    bool CanHitTarget(const LevelTarget& levelTarget, CollidableObjectType type) const override;
};

}  // namespace Inkvale
