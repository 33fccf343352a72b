#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// Half the height that the level camera shows, for each way of holding the screen.
class IngameCameraSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    float portraitCameraSize = 0.0f;
    float landscapeCameraSize = 0.0f;
};

}  // namespace Inkvale
