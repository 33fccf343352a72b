#pragma once

#include "core/level/LevelState.h"
#include "targets/animation/BossAnimationBase.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;
class Projectile;

/// Adds the flights of the drawing mode's boss, and the faces that it pulls at its rockets.
class BossAnimation final : public BossAnimationBase {
public:
    using BossAnimationBase::BossAnimationBase;

    void Enable() override;
    void Disable() override;

private:
    void Level_OnLevelStateChanged(LevelState state) override;
    void PlayComeAnimation(float duration);
    void PlayLeaveAnimation();
    void Launch_OnRocketsLaunched();
    void Projectile_OnShouldExplode(Projectile* projectile, CollidableObject* collidable);
    void Projectile_OnLevelTargetExploded(LevelTarget* target);
};

}  // namespace Inkvale
