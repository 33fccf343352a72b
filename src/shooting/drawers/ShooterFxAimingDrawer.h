#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "shooting/drawers/StraightAimingDrawer.h"

namespace Inkvale {

class GravitygunAimVfx;

/// Shows the gravity gun's beam, up to the first thing in its way, as wide as the grab that a shot makes.
class ShooterFxAimingDrawer final : public StraightAimingDrawer {
public:
    void Initialize(Transform* levelTransform, WeaponType type) override;
    void Deinitialize() override;

    void StartDrawing(Vector2 touchPosition) override;
    void DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) override;
    void ClearDraw(bool isImmediately) override;

protected:
    void ApplySettings(WeaponType type) override;

private:
    void Gravitygun_OnShot() { ClearDraw(true); }

    Ref<GravitygunAimVfx> shotRenderer;
    float beamRadius = 0;
    /// Kept, so as not to allocate at every move of the finger.
    std::vector<RaycastHit2D> hits;
};

}  // namespace Inkvale
