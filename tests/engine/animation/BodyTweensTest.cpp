/*
 * Checks tweens that drive a physics body instead of a bare transform, where body and tween must
 * agree on the position at every step.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using BodyTweensTest = EngineTest;

TEST_F(BodyTweensTest, APlankSwingsBetweenItsPointsWhereverItStood) {
    const Ref<Rigidbody2D> body = Spawn(R"({"position": [-40, 9], "Rigidbody2D": {}})")->GetComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->MovePosition({0, 0});
    const Sequence swing = Tweens::NewSequence().SetTarget(body).SetLoops(Tween::endless, LoopType::Yoyo);
    // The move of no length puts the body at the first point, so the loop swings between 0 and 60
    // whatever the position was before. One way takes a second, hence 30, 60, 30, 0, 30 at
    // half-second steps.
    swing.Append(Tweens::Move(body, {0, 0}, 0)).Append(Tweens::Move(body, {60, 0}, 1).SetEase(Ease::Linear));
    for (const float x : {30.f, 60.f, 30.f, 0.f, 30.f}) {
        RunSeconds(0.5, 30);
        EXPECT_NEAR(glm::distance(body->Position(), Vector2(x, 0)), 0, 0.01) << x;
    }
}

TEST_F(BodyTweensTest, AnArrowTurnsAtEveryWaypointAndFliesOnPastTheLast) {
    const Ref<Rigidbody2D> body = Spawn(R"({"Rigidbody2D": {"gravityScale": 0}})")->GetComponent<Rigidbody2D>();
    Tweens::Path(body, {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}}, 0.5f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([body](int index) {
            body->SetVelocity(index == 0 ? Vector2(120, 0) : Vector2(0, 120));
            // Ends the previous turn only: the path belongs to the body, not to its transform, and
            // must go on.
            Tweens::Kill(body->transform);
            Tweens::Rotate(body->transform, {0, 0, index == 0 ? 0 : 90}, 0.05f);
        });
    RunSeconds(1);
    EXPECT_NEAR(body->Position().x, 30, 0.01);
    // The path covers 60 units in half a second. The last velocity set, 120 upwards, then carries
    // the body for another half: 30 + 60.
    EXPECT_NEAR(body->Position().y, 90, 0.1);
    EXPECT_NEAR(body->Rotation(), 90, 0.1);
}

}  // namespace
}  // namespace Inkvale
