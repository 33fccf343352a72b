#pragma once

#include "objects/damage/TriggerEnterComponent.h"

namespace Inkvale {

class CollidableObject;

/// Fells any figure that the prop touches.
class RagdollTriggerComponent final : public TriggerEnterComponent {
private:
    void OnTriggerEnter(const CollidableObject& other) override;
};

}  // namespace Inkvale
