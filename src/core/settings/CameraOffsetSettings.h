#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// How far, and with what timing, a menu screen moves the level camera up or down.
class CameraOffsetSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    VectorAnimation animation;
    float offsetY = 0.0f;
};

}  // namespace Inkvale
