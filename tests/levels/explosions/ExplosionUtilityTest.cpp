/*
 * Checks the impulse that an explosion gives to a body at several offsets from its centre, for
 * ordinary bodies and for enemies.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/explosions/ExplosionUtility.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using Explosion = EngineTest;

TEST_F(Explosion, PushesOutwardsAndWeakensWithDistance) {
    const ExplosionUtility::ExplosionData data{
        .radius = 20, .explosionForce = 100, .enemyExplosionForce = 40, .distanceDependence = Curve::Linear()};
    const Transform* centre = SceneObject::Create("Blast")->transform;
    Transform* body = SceneObject::Create("Body")->transform;

    // The impulse is the force times 1 - distance / radius, pointing away from the centre: at 5 of
    // 20 it is 100 * 0.75 = 75. Depth is ignored, so the body at z 50 counts as 10 away. At the
    // centre, where no direction exists, and from the radius outwards it is zero.
    const std::pair<Vector3, Vector2> cases[] = {{{0, 0, 0}, {0, 0}},
                                                 {{5, 0, 0}, {75, 0}},
                                                 {{0, -10, 50}, {0, -50}},
                                                 {{20, 0, 0}, {0, 0}},
                                                 {{-90, 0, 0}, {0, 0}}};
    for (const auto& [position, impulse] : cases) {
        body->SetPosition(position);
        EXPECT_LT(glm::distance(ExplosionUtility::ExplosionForce(centre, body, data), impulse), 0.01f);
        // The enemy force is 40 against 100, hence the 0.4.
        EXPECT_LT(glm::distance(ExplosionUtility::EnemyExplosionForce(centre, body, data), impulse * 0.4f), 0.01f);
    }
}

}  // namespace

}  // namespace Inkvale
