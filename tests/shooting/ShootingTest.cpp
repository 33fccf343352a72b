#include "shooting/ShootingTest.h"

#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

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

void ShootingTest::Up() {
    driver->finger.Up(driver->finger.Position());
}

void ShootingTest::Stroke(const std::vector<Vector2>& points) {
    driver->finger.Draw(points);
}

void ShootingTest::AimAt(Vector2 point) {
    Down(point);
    Run("wait 0.2");
    Up();
}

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

Shooter& ShootingTest::FirstShooter() {
    return *GameServices::Instance()->LevelControllerService()->Target()->GetShooters().front();
}

}  // namespace Inkvale
