#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Routine.h"
#include "engine/physics/Physics2D.h"
#include "levels/lasers/LaserBeam.h"
#include "levels/lasers/LaserComponent.h"
#include "presentation/effects/HeldEffect.h"
#include "presentation/lines/LineFx.h"

namespace Inkvale {

class CollidableObject;
class ILaserDestroyable;
class PortalObject;

/// Casts and draws a laser's ray every frame, reports what it touches, and carries it on out of a portal.
class LaserVisualSpreadComponent final : public LaserComponent {
public:
    void Enable() override;
    void Disable() override;

    /// The portal that the ray enters, its direction, the point of entry and the laser.
    static inline Event<PortalObject*, Vector2, Vector3, LaserLevelObject*> OnShouldTeleportLaser;

private:
    struct RayEnd {
        float distance = 0;
        bool isInPortal = false;
    };

    void BehaviourLifecycle_OnUpdate();
    void PortalController_OnAllowTeleportRay(LaserLevelObject* anotherLaser, Vector3 position, Vector2 direction);
    void DisableLaser();
    RayEnd HitFirstObject(Vector2 origin, Vector2 direction, bool isTeleported);
    Routine SpreadTeleportedRay();
    void StopTeleportedRay();

    LaserBeam beam;
    LineFx startLineFx;
    std::vector<RaycastHit2D> hits;

    RoutineHandle teleportSpreadRoutine;
    LaserBeam teleportBeam;
    HeldEffect teleportStartEffect;
    Vector3 teleportPosition;
    Vector2 teleportDirection;
};

}  // namespace Inkvale
