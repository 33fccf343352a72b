#pragma once

#include <string>

#include "engine/base/Guid.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class SceneObject;
struct Collision2D;

/// Loops a sound while the prop rolls or slides along a wall, except in a bonus level.
class MonolithCollisionSoundComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

private:
    void LeaveMonolith();
    void Notifier_OnCollisionEnter(SceneObject* owner, const Collision2D& collision);
    void Notifier_OnCollisionExit(SceneObject* owner, const Collision2D& collision);
    void BehaviourLifecycle_OnFixedUpdate();

    std::string soundKey;
    Guid soundGuid;
    bool isObjectOnMonolith = false;
};

}  // namespace Inkvale
