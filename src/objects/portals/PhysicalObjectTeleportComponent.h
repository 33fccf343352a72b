#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class PortalObject;

/// Puts a prop in front of the exit portal and sends it straight out.
class PhysicalObjectTeleportComponent final : public PhysicalLevelObjectComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Source_OnShouldTeleport(PortalObject* enteredPortal, PortalObject* exitPortal);
};

}  // namespace Inkvale
