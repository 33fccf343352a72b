#pragma once

namespace Inkvale {

class PortalObject;

/// Something that can pass through portals.
class ITeleportable {
public:
    virtual ~ITeleportable() = default;

    /// Whether it was sent to the exit portal.
    virtual bool TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal) = 0;
};

}  // namespace Inkvale
