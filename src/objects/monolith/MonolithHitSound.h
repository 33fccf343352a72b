#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

/// Plays a wooden knock whenever the moving prop hits anything solid.
class MonolithHitSound final : public PhysicalLevelObjectComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Notifier_OnCollisionEnter();
};

}  // namespace Inkvale
