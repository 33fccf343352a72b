#pragma once

#include "core/animation/NumberAnimation.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// How the result screen shows an amount that happy hours have multiplied.
class HappyHoursVisualSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    NumberAnimation numberAnimation;
    VectorAnimation bounceInAnimation;
    VectorAnimation bounceOutAnimation;
    ColorAnimation colorAnimation;
    float soundDelay = 0.0f;
};

}  // namespace Inkvale
