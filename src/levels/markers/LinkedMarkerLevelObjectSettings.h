#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// When a linked prop counts as disturbed.
class LinkedMarkerLevelObjectSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    float physicalObjectsVelocityThreshold = 0;
};

}  // namespace Inkvale
