#pragma once

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Camera;
class LevelStageController;

/// The stroke of one shooter. A stroke counts only once it has left the start zone around the figure. Positions are
/// screen pixels.
class ShooterInput final : public Object {
public:
    static inline Event<> OnShouldForbidInput;
    static inline Event<> OnShouldAllowInput;
    /// A stroke ended without leaving its start zone, or was cancelled.
    static inline Event<> OnDrawingCanceled;

    /// The start zone stays where the shooter stands now.
    explicit ShooterInput(Vector2 shooterPosition);

    void Initialize();
    void Deinitialize();

    void InvokeOnStartDraw(Vector2 position);
    void InvokeOnDraw(Vector2 position);
    void InvokeOnFinishDraw(bool success, Vector2 position);
    void ForbidInput() const { OnShouldForbidInput.Raise(); }
    void AllowInput() const { OnShouldAllowInput.Raise(); }

    /// Stays true after a finished stroke, until one is cancelled.
    bool IsDrawActive() const { return isDrawActive; }
    /// Whether the last stroke to end had left the start zone.
    bool WasTrajectoryLeftRect() const { return wasTrajectoryLeftRect; }
    /// Whether that position would take the stroke out of its start zone for the first time.
    bool LeavesStartZone(Vector2 position) const;

    Event<> OnResetDraw;
    Event<Vector2> OnStartDraw;
    /// With whether the stroke has left the start zone.
    Event<Vector2, bool> OnDraw;
    Event<bool, Vector2> OnDrawFinish;

private:
    /// Where the finger crossed the border on its way there, so that the path sets out the way the stroke went.
    Vector2 ExitPoint(Vector2 outside) const;
    void Stage_OnStartChangeStage();

    Rect shooterLeftRect;
    /// In the world.
    Vector2 previousPoint;
    Ref<Camera> gameCamera;
    Ref<LevelStageController> stageController;
    bool isTrajectoryLeftRect = false;
    bool isDrawActive = false;
    bool wasTrajectoryLeftRect = false;
};

}  // namespace Inkvale
