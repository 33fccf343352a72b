#pragma once

#include "core/lines/LineFx.h"
#include "engine/base/Math.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Transform;

/// The look of one straight stretch of a laser's ray: the line, and the sparks at its end.
class LaserBeam {
public:
    /// Under a parent it runs along that one's x axis; without one it waits for `Place`.
    void Show(Transform* parent);
    void Hide();
    void Place(Vector3 position, Vector2 direction);
    void SetLength(float distance);

private:
    LineFx lineFx;
    HeldEffect endEffect;
    Ref<Transform> parent;
};

}  // namespace Inkvale
