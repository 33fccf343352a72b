#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "objects/dynamite/DynamiteSettings.h"
#include "shooting/projectiles/ProjectileComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;

/// The blast of a rocket: topples and pushes the figures in its radius, and destroys or pushes the props.
class ProjectileExplodeApplyComponent final : public ProjectileComponent {
public:
    /// Asked at the moment of the explosion.
    using KeyFunction = std::function<std::string()>;

    /// A pet's rocket passes shooters, and its blast leaves them alone, unless shooters may be killed.
    static bool Spares(const Projectile& rocket, const LevelTarget& target);

    ProjectileExplodeApplyComponent(KeyFunction vfxKeyOnExplodeFunc, KeyFunction sfxKeyOnExplodeFunc);

    void Initialize(Projectile* mainProjectileValue, WeaponType type) override;
    void Deinitialize() override;

    static inline Event<LevelTarget*> OnLevelTargetExploded;
    /// The figure, the force and the bone's name.
    static inline Event<LevelTarget*, float, const std::string&> OnShouldChopOffLimb;

private:
    using Collidables = std::vector<Ref<CollidableObject>>;

    void ProjectileExplodeOnCollisionComponent_OnShouldExplode(Projectile* projectile, CollidableObject* cause);
    void BlastTargets(const Collidables& reached) const;

    KeyFunction vfxKeyOnExplodeFunc;
    KeyFunction sfxKeyOnExplodeFunc;
    /// Null for a kind of projectile that has no blast.
    const DynamiteSettings::ExplosionData* explosionData = nullptr;
};

}  // namespace Inkvale
