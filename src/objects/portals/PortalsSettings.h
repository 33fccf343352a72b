#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

class PhysicalLevelObjectData;

/// Where and how fast things leave a portal. Offsets run along the exit's up axis.
class PortalsSettings final : public Asset {
public:
    /// For the props of a shape and size, whatever their material.
    struct ObjectsPortalData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectShapeType shapeType = PhysicalLevelObjectShapeType::None;
        PhysicalLevelObjectSizeType sizeType = PhysicalLevelObjectSizeType::None;
        bool allowTeleport = false;
        float exitOffset = 0;
        float minVelocityMagnitudeForPortalExit = 0;
        float maxVelocityMagnitudeForPortalExit = 0;
    };

    void Fields(FieldVisitor& visit) override;

    /// A missing row is logged, and reads as 0 or false.
    const ObjectsPortalData* FindObjectsPortalData(const PhysicalLevelObjectData& objectData) const;
    bool AllowTeleport(const PhysicalLevelObjectData& objectData) const;
    float MinVelocityMagnitudeForPortalExit(const PhysicalLevelObjectData& objectData) const;
    float MaxVelocityMagnitudeForPortalExit(const PhysicalLevelObjectData& objectData) const;
    float FindExitOffset(const PhysicalLevelObjectData& objectData) const;
    bool AllowTeleportLimb(std::string_view boneName) const;

    float delayForNextTeleportation = 0;
    float laserPortalExitOffset = 0;
    float portalsCreateOffset = 0;
    std::vector<ObjectsPortalData> objectsPortalData;
    float teleportedObjectsVelocityCoefficient = 0;
    float levelTargetExitOffset = 0;
    float minLevelTargetVelocityMagnitude = 0;
    float maxLevelTargetVelocityMagnitude = 0;
    /// The shortest edge of a wall on which a portal opens.
    float minPortalWidthForCollision = 0;
    std::vector<std::string> allowedTeleportLimbs;
};

}  // namespace Inkvale
