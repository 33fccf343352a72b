#pragma once

#include "engine/base/Math.h"
#include "presentation/effects/HeldEffect.h"
#include "presentation/lines/LineFx.h"

namespace Inkvale {

class Transform;

/// The look of one straight stretch of a laser's ray: the line, and the sparks at its end.
class LaserBeam {
public:
    static Ref<EffectHandler> CreateSparks(Transform* parent);

    /// `parent` may be null.
    void Show(Transform* parent);
    void Hide();
    void Place(Vector3 origin, Vector2 direction, float distance);

private:
    LineFx lineFx;
    HeldEffect endEffect;
};

}  // namespace Inkvale
