#pragma once

#include "engine/render/Gradient.h"
#include "shooting/drawers/StraightAimingDrawer.h"

namespace Inkvale {

class LineRenderer;
class SpriteRenderer;

/// Shows a ray from the weapon, and a scope under the finger.
class ShooterLineAimingDrawer final : public StraightAimingDrawer {
public:
    void Initialize(Transform* levelTransform, WeaponType type) override;
    void Deinitialize() override;

    void StartDrawing(Vector2 touchPosition) override;
    void DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) override;
    void ClearDraw(bool isImmediately) override;
    void SetReloadVisualEnabled(bool value) override;

private:
    void ApplySettings(WeaponType type) override;

    Ref<SpriteRenderer> scopeObject;
    Color scopeObjectColor;
    Ref<LineRenderer> shotRenderer;
    Gradient shotRendererGradient;
    /// The gap between the start of the aim and the visible ray.
    float renderOffset = 0;
};

}  // namespace Inkvale
