#pragma once

#include <string>
#include <vector>

#include "app/GameTest.h"
#include "levels/Level.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

class LevelObjectMonolith;

/// Plays small levels with a real finger. Points are in the world.
class ShootingTest : public GameTest {
protected:
    /// Boots the game unless it runs already. What happened until then is forgotten.
    void Play(std::string_view mode, std::string_view title, std::string_view options = {});

    void Down(Vector2 point);
    void Glide(Vector2 point);
    void Up();
    void Stroke(const std::vector<Vector2>& points);
    /// Holds the finger there for a moment, and lets go.
    void AimAt(Vector2 point);

    /// The names of the journal's entries of that kind, since the last look at it.
    std::vector<std::string> Events(std::string_view kind);
    /// The member "level" of the driver's state.
    Json LevelNow();
    int HitCount();
    static Shooter& FirstShooter();

public:
    /// The outline of the wall's collider, in the world.
    static std::vector<Vector2> WorldOutline(const LevelObjectMonolith& wall);
    /// How far the point lies inside the outline of a wall, along the shortest way out; 0 out of every wall. Also for
    /// the tests of other shots than the shooter's.
    static float DepthInWalls(Vector2 point);
};

}  // namespace Inkvale
