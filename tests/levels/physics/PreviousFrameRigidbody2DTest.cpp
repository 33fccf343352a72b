/*
 * Checks a sampler that reports a body's state one sample late. Initialize takes the first sample
 * and running frames bring new ones, until Deinitialize freezes the values.
 */
#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using PreviousFrameBody = EngineTest;

TEST_F(PreviousFrameBody, GivesTheSampleBeforeTheLatestUntilStopped) {
    BehaviourLifecycle::Initialize();
    const Ref<Rigidbody2D> body = Spawn(R"({"Rigidbody2D": {"gravityScale": 0}})")->GetComponent<Rigidbody2D>();
    body->SetVelocity({60, 0});
    PreviousFrameRigidbody2D sampler(body);
    sampler.Initialize();
    EXPECT_FLOAT_EQ(sampler.Velocity().x, 60);

    body->SetVelocity({120, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(sampler.Velocity().x, 60);
    RunFrames(2);
    EXPECT_FLOAT_EQ(sampler.Velocity().x, 120);
    // 2 is what 120 a second covers in a sixtieth of a second; after three frames the body itself
    // is further on.
    EXPECT_NEAR(sampler.Position().x, 2, 0.001f);

    sampler.Deinitialize();
    RunFrames(5);
    EXPECT_NEAR(sampler.Position().x, 2, 0.001f);

    sampler.Initialize();
    // Once its body is gone, the sampler gives zeros and not the last sample.
    Destroy(body);
    RunFrames(3);
    EXPECT_EQ(sampler.Velocity(), Vector2());
    EXPECT_EQ(sampler.Mass(), 0);
}

}  // namespace
}  // namespace Inkvale
