#pragma once

#include <string>
#include <vector>

#include "core/enums/WeaponType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Guid.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/weapons/Aim.h"

namespace Inkvale {

class Transform;

/// What the player sees and hears while drawing or aiming, and the owner of the trajectory that is then fired along.
/// Positions are world points.
class ShooterAimingDrawer : public Object, public IDeinitializable {
public:
    virtual void Initialize(Transform* levelTransform, WeaponType type);
    void Deinitialize() override;

    virtual void StartDrawing(Vector2 touchPosition);
    virtual void DrawShotDirection(Vector2 startPosition, Vector2 touchPosition);
    virtual void EndDrawShotDirection(Vector2 startPosition, Vector2 touchPosition);
    virtual void ClearDraw(bool isImmediately);
    virtual void SetReloadVisualEnabled(bool value);

    /// From the start of the aim towards the finger.
    Vector2 CurrentDirection() const { return currentDirection; }
    void SetCurrentDirection(Vector2 value) { currentDirection = value; }
    /// Where the trajectory sets out to.
    virtual Vector2 StartDirection() const = 0;
    virtual std::vector<Vector2> CurrentProjectileTrajectory() const = 0;
    /// What the weapon is aimed with, beside the trajectory.
    virtual Aim CurrentAim() const = 0;
    bool IsEnoughtTrajectoryDrawed() const { return CurrentProjectileTrajectory().size() > 1; }
    /// The ink that it has used.
    virtual float PathDistance() const { return 0; }

    /// Seconds that a gradual clear takes. Until this is set, that follows from the length of the path.
    void SetClearDuration(float value) { clearDuration = value; }
    void SetInitalClearDuration() { clearDuration = 0; }

protected:
    virtual void ApplySettings(WeaponType type) {}
    /// An empty key gives no effect, or no sound.
    virtual std::string UnderFingerFxKey() const { return ""; }
    virtual std::string DrawSfxKey() const { return ""; }

    void PlaySound();
    void StopSound();

    float clearDuration = 0;

private:
    HeldEffect effectHandler;
    Guid drawSoundGuid;
    Vector2 currentDirection;
};

}  // namespace Inkvale
