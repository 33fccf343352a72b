#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/physics/Collider2D.h"
#include "shooting/ShootingTest.h"

namespace Inkvale {

class Projectile;

/// Draws a stroke with the finger and watches the arrow that it fires, frame by frame, against the line on screen, up
/// to the arrow's first contact with anything but its own shooter.
class StrokeFlight : public ShootingTest {
protected:
    /// What one stroke came to.
    struct Flight {
        int shots = 0;
        /// The farthest, in a frame, that the arrow went against the way of the line where it was.
        float worstStepBack = 0;
        /// The farthest that the arrow was from the line while it flew along it.
        float worstOffLine = 0;
        /// The frames watched in open air.
        int frames = 0;
    };

    /// What became of an arrow sent into a wall.
    struct WallFlight {
        int shots = 0;
        /// What the arrow touched first, but its own shooter.
        Ref<Collider2D> firstContact;
        /// It stuck or broke.
        bool isStopped = false;
        /// It stuck before anything broke it.
        bool isStuck = false;
        /// The deepest that the middle of the arrow was inside a wall's collider while it moved.
        float deepestInWall = 0;
        float radius = 0;
    };

    /// The zone around the shooter that a stroke must leave before it counts, as the settings place it.
    static Rect StartZone(const Shooter& shooter = FirstShooter());
    /// Where a finger on the shooter starts a stroke.
    static Vector2 TapPoint(const Shooter& shooter = FirstShooter());

    Flight Watch(const std::vector<Vector2>& stroke);
    /// Watches the arrow for a while after the shot, also once it has met something.
    WallFlight WatchInWalls(const std::vector<Vector2>& stroke, const Shooter& shooter);

private:
    /// The arrow hears what it meets through a relay for each of its parts: walls meet only its body as drawn.
    void StopHearing(const Projectile& arrow);
    /// The points of the drawn line, piece by piece.
    static std::vector<std::vector<Vector2>> ShownLine();
};

}  // namespace Inkvale
