#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "objects/spikes/Spikes.h"

namespace Inkvale {

INKVALE_ENUM(PhysicalLevelObjectType, None = 0, Wood = 1, Metal = 2, Monolit = 3, Dynamite = 4, Bonus = 5);
INKVALE_ENUM(PhysicalLevelObjectSizeType, None = 0, Small = 1, Medium = 2, Big = 3);
INKVALE_ENUM(PhysicalLevelObjectShapeType, None = 0, Box = 1, Sphere = 2, Plank = 3, Spikes = 4, Barrel = 5);

/// A kind of prop: its material, size and shape. It is the key of every per-kind settings row, and compares by value.
class PhysicalLevelObjectData final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    bool operator==(const PhysicalLevelObjectData& other) const {
        return type == other.type && sizeType == other.sizeType && shapeType == other.shapeType;
    }
    int HashCode() const;

    PhysicalLevelObjectType type = PhysicalLevelObjectType::None;
    PhysicalLevelObjectSizeType sizeType = PhysicalLevelObjectSizeType::None;
    PhysicalLevelObjectShapeType shapeType = PhysicalLevelObjectShapeType::None;
};

}  // namespace Inkvale
