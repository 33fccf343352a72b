/*
 * Carries out the steps that shooting tests are written in: loading a level, moving the finger,
 * and reading back events, level state and wall geometry. Touches go to the driver's finger and
 * commands go as text through Run, so the game must be booted first, which Play sees to.
 */
#include "shooting/ShootingTest.h"

#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

// Boots only if there is no driver yet, so the options of later calls in the same test have no
// effect.
void ShootingTest::Play(std::string_view mode, std::string_view title, std::string_view options) {
    if (!driver) Boot(options);
    Run(fmt::format("level {} {}\nevents", mode, title));
}

void ShootingTest::Down(Vector2 point) {
    driver->finger.Down(Finger::FromWorld(point));
}

void ShootingTest::Glide(Vector2 point) {
    driver->finger.Glide(Finger::FromWorld(point));
}

// Lifts the finger where it already is, so the release adds no further movement.
void ShootingTest::Up() {
    driver->finger.Up(driver->finger.Position());
}

void ShootingTest::Stroke(const std::vector<Vector2>& points) {
    driver->finger.Draw(points);
}

// The wait lets the game run with the finger down, so that it has an aim when the release fires.
void ShootingTest::AimAt(Vector2 point) {
    Down(point);
    Run("wait 0.2");
    Up();
}

// Keeps order and repeats, so a test can count how often a name occurred.
std::vector<std::string> ShootingTest::Events(std::string_view kind) {
    std::vector<std::string> names;
    for (const Json& event : GameTest::Events()) {
        if (event.At("kind").AsString() == kind) names.push_back(event.At("name").AsString());
    }
    return names;
}

Json ShootingTest::LevelNow() {
    return Run("state").At("level");
}

int ShootingTest::HitCount() {
    const Json level = LevelNow();
    return static_cast<int>(std::ranges::count_if(level.At("targets").AsArray(),
                                                  [](const Json& target) { return target.At("hit").AsBool(); }));
}

// Needs a loaded level with at least one shooter. Fetch it again after each load.
Shooter& ShootingTest::FirstShooter() {
    return *GameServices::Instance()->LevelControllerService()->Target()->GetShooters().front();
}

std::vector<Vector2> ShootingTest::WorldOutline(const LevelObjectMonolith& wall) {
    const EdgeCollider2D& collider = *wall.MonolithCollider();
    std::vector<Vector2> outline;
    for (const Vector2& point : collider.Points()) outline.push_back(collider.transform->TransformPoint(point));
    return outline;
}

// Gives 0 outside all walls, otherwise the distance to the nearest edge, and the greatest one
// where walls overlap. The centre of a 10 by 4 wall gives 2.
float ShootingTest::DepthInWalls(Vector2 point) {
    float deepest = 0;
    for (const LevelObjectMonolith* wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
        const std::vector<Vector2> outline = WorldOutline(*wall);
        // Fewer than three points enclose no area.
        if (outline.size() < 3 || !CommonUtility::IsPointInPolygon(point, outline)) continue;
        float depth = std::numeric_limits<float>::max();
        // The modulo closes the outline: of four points, the last is joined to the first.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            depth = std::min(depth, CommonUtility::CalculateDistanceFromPointToSegment(
                                        point, outline[i], outline[(i + 1) % outline.size()]));
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

}  // namespace Inkvale
