#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "objects/dynamite/DynamiteSettings.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class CollidableObject;
class CollisionNotifier;
class LevelTarget;
class LevelTargetLimbPart;
class Rigidbody2D;

/// Blows up a prop as it is destroyed. Dynamite in range goes off inside the same call, so blasts nest.
class DynamiteExplosion final : public PhysicalLevelObjectComponent {
public:
    /// Raised for every limb part in range, before the first is pushed.
    static inline Event<LevelTarget*, LevelTargetLimbPart*, const DynamiteSettings::ExplosionData&> OnLimbPartExploded;

    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override;
    void Disable() override;

private:
    void ExplodeEnemies(const std::vector<Ref<CollidableObject>>& targets);
    void Source_OnPreDestroy();

    const DynamiteSettings::ExplosionData* explosionData = nullptr;
};

}  // namespace Inkvale
