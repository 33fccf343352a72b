#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

class Driver;

/// The driver's one finger. Each move returns once the game has seen it. Points are the engine's screen pixels, from
/// the bottom left. Raises for what no finger could do, such as coming down twice, off the screen or in the background.
class Finger {
public:
    explicit Finger(Driver& driver) : driver(driver) {}

    void Down(Vector2 point);
    void Move(Vector2 point);
    void Up(Vector2 point);
    bool IsDown() const { return isDown; }
    Vector2 Position() const { return position; }

    void Tap(Vector2 point);
    /// Moves in a straight line at a finger's pace, and spends a frame exactly on the goal.
    void Glide(Vector2 goal);
    /// Down on the first point, through each of the others, and up on the last.
    void Stroke(std::span<const Vector2> points);
    /// The same through world points, as the main camera shows them when the stroke begins.
    void Draw(std::span<const Vector2> worldPoints);

    static Vector2 FromWorld(Vector2 worldPoint);
    /// From pixels as a screenshot counts them, from the top left.
    static Vector2 FromPicture(Vector2 picturePoint);

private:
    void RequireDown() const;

    Driver& driver;
    Vector2 position;
    bool isDown = false;
};

}  // namespace Inkvale
