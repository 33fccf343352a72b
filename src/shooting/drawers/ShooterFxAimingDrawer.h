#pragma once

#include "shooting/drawers/StraightAimingDrawer.h"

namespace Inkvale {

class GravitygunAimVfx;

/// Shows the gravity gun's beam, up to the first thing in its way.
class ShooterFxAimingDrawer final : public StraightAimingDrawer {
public:
    void Initialize(Transform* levelTransform, WeaponType type) override;
    void Deinitialize() override;

    void StartDrawing(Vector2 touchPosition) override;
    void DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) override;
    void ClearDraw(bool isImmediately) override;

private:
    void Gravitygun_OnShot() { ClearDraw(true); }

    Ref<GravitygunAimVfx> shotRenderer;
};

}  // namespace Inkvale
