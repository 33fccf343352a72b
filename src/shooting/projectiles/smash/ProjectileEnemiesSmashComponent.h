#pragma once

#include "engine/base/Event.h"
#include "shooting/projectiles/smash/ProjectileSmashHandlerComponent.h"

namespace Inkvale {

class LevelTarget;

/// Breaks an arrow on a figure that the colour rules protect from it.
class ProjectileEnemiesSmashComponent final : public ProjectileSmashHandlerComponent {
public:
    using ProjectileSmashHandlerComponent::ProjectileSmashHandlerComponent;

    static inline Event<LevelTarget*> OnSmash;

private:
    bool AllowSmash(CollidableObject* collidableObject) const override;
    void Smash(CollidableObject* collidableObject) override;
};

}  // namespace Inkvale
