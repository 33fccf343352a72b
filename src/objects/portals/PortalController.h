#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Guid.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "objects/portals/PortalObject.h"

namespace Inkvale {

class ITeleportable;
class LaserLevelObject;
class PortalObject;

/// Keeps the portal gun's two portals, and sends objects and laser rays from one to the other.
class PortalController final : public Object, public IInitializable, public IDeinitializable {
public:
    /// Carries the type that the next portal will get.
    static inline Event<PortalObjectType> OnTypeChanged;
    /// The laser, and the point and direction in which its ray goes on.
    static inline Event<LaserLevelObject*, Vector3, Vector2> OnAllowTeleportRay;

    /// The type of the next portal.
    static PortalObjectType CreateType();
    /// Both depend on the exit alone: where and how an object entered is ignored.
    static Vector2 CalculateEndObjectPosition(const PortalObject* exitPortal, float portalExitOffset);
    static Vector2 CalculateEndDirection(const PortalObject* exitPortal);

    PortalController();

    void Initialize() override;
    void Deinitialize() override;

    /// The borders are the ends of the wall's edge, in the order of its outline.
    void CreateNewPortal(Vector3 portalPosition, Vector3 leftBorderPosition, Vector3 rightBorderPosition);
    void RemovePortal(PortalObject* portal);
    void ChangeCreatedType();
    bool TryTeleportObject(PortalObject* enteredPortal, ITeleportable* object);

private:
    struct Waiting {
        Ref<ITeleportable> object;
        Ref<PortalObject> portal;
    };

    PortalObject* FindExit(const PortalObject* enteredPortal) const;
    void SendWaitingObjects();
    void Portal_OnPortalEnter(PortalObject* portal, ITeleportable* object);
    void Portal_OnPortalExit(PortalObject* portal, ITeleportable* object);
    void Laser_OnShouldTeleportLaser(PortalObject* enteredPortal, Vector2 direction, Vector3 hitPosition,
                                     LaserLevelObject* laser);

    std::vector<Ref<PortalObject>> portals;
    std::vector<Waiting> readyToTeleport;
    Guid portalIdleSoundGuid;
};

}  // namespace Inkvale
