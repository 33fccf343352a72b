#pragma once

#include "objects/damage/TriggerEnterComponent.h"

namespace Inkvale {

class CollidableObject;

/// Lets the pet shove a metal prop.
class ImpulsePushComponent final : public TriggerEnterComponent {
private:
    void OnTriggerEnter(const CollidableObject& other) override;
};

}  // namespace Inkvale
