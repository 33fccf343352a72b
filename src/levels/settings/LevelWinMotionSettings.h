#pragma once

#include <vector>

#include "core/timers/TimeUtility.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// The slow motion of a winning hit. Only `slowMotion` is played.
class LevelWinMotionSettings final : public Asset {
public:
    struct Zoom {
        void Fields(FieldVisitor& visit);

        float zoomFactor = 1;
        float duration = 0;
        Curve curve;
    };

    struct CameraMove {
        void Fields(FieldVisitor& visit);

        /// A viewport point.
        Vector2 cameraRelative;
        float duration = 0;
        Curve curve;
    };

    void Fields(FieldVisitor& visit) override;

    Zoom zoom;
    std::vector<SlowMotion> slowMotion;
    CameraMove cameraMove;
};

}  // namespace Inkvale
