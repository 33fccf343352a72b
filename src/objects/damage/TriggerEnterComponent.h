#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class CollidableObject;

/// The base of the components that act only when a tagged collider enters the prop's trigger, or the prop enters a
/// tagged trigger.
class TriggerEnterComponent : public PhysicalLevelObjectComponent {
public:
    void Enable() override;
    void Disable() override;

protected:
    virtual void OnTriggerEnter(const CollidableObject& other) = 0;
};

}  // namespace Inkvale
