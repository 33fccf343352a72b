#include "core/services/GameServices.h"
#include "drive/Finger.h"
#include "engine/base/FrameLoop.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/ShootingTest.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

namespace Inkvale {
namespace {

using testing::IsEmpty;

/// Headings aimed at from each shooter, in degrees: all round, so also down into the ground and up into any ledge.
constexpr float HeadingStep = 20;

class AimIntoWalls : public ShootingTest, public testing::WithParamInterface<const char*> {};

// Whichever way a shooter of an aiming level is aimed, also into the ground that it stands on or a ledge beside its
// muzzle, what it fires is never deeper inside a wall than its own radius: it meets the wall's face as from open air.
TEST_P(AimIntoWalls, NoShotMovesInsideAWall) {
    const char* mode = GetParam();
    Boot();
    std::vector<std::string> faults;
    int aims = 0;
    int aimsThatFired = 0;
    const Json answer = Run("levels");
    for (const Json& level : answer.At("levels").AsArray()) {
        if (level.At("mode").AsString() != mode) continue;
        const std::string title = level.At("title").AsString();
        for (float heading = -180; heading < 180; heading += HeadingStep) {
            Play(mode, title);
            std::vector<Ref<Projectile>> fired;
            float deepest = 0;
            const auto look = [&] {
                for (const Ref<Projectile>& shot : fired) {
                    if (!shot->sceneObject->IsActiveInHierarchy()) continue;
                    const Ref<CircleCollider2D> collider = shot->GetComponent<CircleCollider2D>();
                    deepest =
                        std::max(deepest, DepthInWalls(shot->CurrentPosition()) - (collider ? collider->Radius() : 0));
                }
            };
            ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* shot) {
                fired.emplace_back(shot);
                look();
            });
            FrameLoop::On(FramePhase::Draw).Add(driver.get(), look);
            // As far out along the heading as the screen reaches, and clear of the shooter's own zone.
            const Vector2 root = FirstShooter().AimingAnimation()->WeaponRoot()->Position();
            for (const float reach : {30.0f, 22.0f, 15.0f}) {
                const Vector2 point = Finger::FromWorld(root + Rotated({reach, 0}, heading));
                if (point != glm::clamp(point, Vector2(0), Screen::Size())) continue;
                ++aims;
                AimAt(root + Rotated({reach, 0}, heading));
                Run("wait 0.4");
                break;
            }
            FrameLoop::On(FramePhase::Draw).RemoveAll(driver.get());
            ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());
            if (!fired.empty()) ++aimsThatFired;
            if (deepest > 0) faults.push_back(fmt::format("{} at {}: {:.2f} inside a wall", title, heading, deepest));
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(aims, 0);
    EXPECT_EQ(aimsThatFired, aims) << "every aim fired";
}

INSTANTIATE_TEST_SUITE_P(, AimIntoWalls,
                         testing::Values("BoltreachLegacyShotgun", "BoltreachLegacySniper", "BoltreachLegacyGravygun",
                                         "BoltreachLegacyPortalgun"));

}  // namespace
}  // namespace Inkvale
