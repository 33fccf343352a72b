#pragma once

#include <array>

#include "core/enums/ShooterColorType.h"
#include "engine/base/Routine.h"
#include "engine/render/Gradient.h"
#include "shooting/drawers/ShooterAimingDrawer.h"

namespace Inkvale {

class LineRenderer;
class TrajectoryDrawSettings;

/// Shows a free-hand path, smoothed and with tapering ends: the player's stroke, or the way of a boss's rocket.
class TrajectoryDrawer final : public ShooterAimingDrawer {
public:
    TrajectoryDrawer(ShooterColorType colorType, TrajectoryDrawSettings* drawSettings);

    void Initialize(Transform* levelTransform, WeaponType type) override;
    void Deinitialize() override;

    void StartDrawing(Vector2 touchPosition) override;
    void DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) override;
    void EndDrawShotDirection(Vector2 startPosition, Vector2 touchPosition) override;
    /// A gradual clear wipes the path from its start, and counts its ink until it is done.
    void ClearDraw(bool isImmediately) override;
    void SetReloadVisualEnabled(bool value) override;

    /// Not of length 1. Without a path it points left.
    Vector2 StartDirection() const override;
    /// The smoothed path, each point once and in the order drawn. The pieces on screen overlap where they join, and a
    /// short path lies whole in both ends, so flying them in turn would double back.
    std::vector<Vector2> CurrentProjectileTrajectory() const override;
    /// From the start of the aim, the way that the path sets out.
    Aim CurrentAim() const override { return {aimStart, Normalized(StartDirection())}; }
    float PathDistance() const override;

private:
    struct Piece {
        Ref<LineRenderer> line;
        Gradient gradient;
    };

    std::string UnderFingerFxKey() const override { return underFingerFxKey; }
    std::string DrawSfxKey() const override { return drawSfxKey; }

    std::array<Piece*, 3> Pieces() { return {&begin, &middle, &end}; }
    void CreateLine(Piece& piece, Transform* parent, float startWidth, float endWidth) const;
    std::vector<Vector3> ShownPoints() const;
    void RefreshRenderers();
    void StartErasing();
    void Wipe();
    Routine StopSoundLater();

    Ref<TrajectoryDrawSettings> drawSettings;
    /// The points that the finger gave.
    std::vector<Vector3> trajectory;
    /// The points that the finger gave, smoothed: what the pieces show between them.
    std::vector<Vector3> smoothedTrajectory;
    Vector2 aimStart{0};
    Piece begin;
    Piece middle;
    Piece end;
    RoutineHandle stopSoundRoutine;
    std::string underFingerFxKey;
    std::string drawSfxKey;
};

}  // namespace Inkvale
