#pragma once

#include "shooting/projectiles/impact/ProjectileEnemyApplyRagdollComponent.h"

namespace Inkvale {

/// Knocks down the figures, shooters aside, that the projectile's colour may hit.
class ProjectileColoredEnemyApplyRagdollComponent final : public ProjectileEnemyApplyRagdollComponent {
public:
    using ProjectileEnemyApplyRagdollComponent::ProjectileEnemyApplyRagdollComponent;

private:
    bool CanHitTarget(const LevelTarget& levelTarget, CollidableObjectType type) const override;
};

}  // namespace Inkvale
