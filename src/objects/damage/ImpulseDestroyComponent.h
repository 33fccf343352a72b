#pragma once

#include <string>

#include "engine/base/Event.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
class PhysicalLevelObject;
class PhysicalLevelObjectData;

/// The base of the components that break a prop once one blow reaches its strength.
class ImpulseDestroyComponent : public PhysicalLevelObjectComponent {
public:
    /// Describes hard blows against walls, for tuning.
    static inline Event<const std::string&> OnShouldLog;

    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

protected:
    virtual void HandleCollision(const CollidableObject& other) = 0;

    void HandleContact(const Collider2D* other);
    /// Sounds the blow, and breaks the prop, which need not be its own, if the blow suffices.
    void DestroyObject(PhysicalLevelObject* physicalLevelObject, float receivedImpuls);

private:
    void PlayHitSound(const PhysicalLevelObjectData& kind, float impuls);

    bool shouldEnableLogs = false;
};

}  // namespace Inkvale
