#pragma once

#include <vector>

#include "objects/liquids/LiquidComponent.h"

namespace Inkvale {

class Collider2D;
class PhysicalLevelObject;
class SceneObject;

/// Destroys a prop a while after it has sunk wholly into the pool.
class LiquidObjectsFullyCoveredComponent final : public LiquidComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    bool IsCovered(const PhysicalLevelObject& object) const;
    void StopWatching(PhysicalLevelObject* object);
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
    void BehaviourLifecycle_OnUpdate(float deltaTime);

    std::vector<Ref<PhysicalLevelObject>> objectsToCheck;
    float currentTime = 0;
};

}  // namespace Inkvale
