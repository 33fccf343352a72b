#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "shooting/ShootingTest.h"

namespace Inkvale {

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

    /// The zone around the first shooter that a stroke must leave before it counts, as the settings place it.
    static Rect StartZone();
    /// Where a finger on the first shooter starts a stroke.
    static Vector2 TapPoint();

    Flight Watch(const std::vector<Vector2>& stroke);

private:
    /// The points of the drawn line, piece by piece.
    static std::vector<std::vector<Vector2>> ShownLine();
};

}  // namespace Inkvale
