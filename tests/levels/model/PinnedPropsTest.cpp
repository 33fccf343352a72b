/*
 * Checks how pins hold planks, first in the level as it opens and then after a drawn stroke: each
 * round wakes the bodies, lets physics run and compares where the planks are with where they were
 * placed.
 */
#include "engine/physics/Rigidbody2D.h"
#include "levels/PlacedObjects.h"
#include "shooting/projectiles/RangeTest.h"

namespace Inkvale {
namespace {

using PinnedProps = RangeTest;
using PlacedObjects::PropAt;

TEST_F(PinnedProps, OnePinLetsAPlankSwingAboutItAndTwoHoldOneStill) {
    Open("test_levels_props", "--pref main_drw_tutorial=1");
    for (const char* reset : {"", "draw -50 -61 -58 -61"}) {
        SCOPED_TRACE(reset);
        if (*reset != '\0') Run(reset);
        // Looked up anew in each round, since a stroke rebuilds the props.
        const Ref<PhysicalLevelObject> swinging = PropAt({30, 40});
        const Ref<PhysicalLevelObject> held = PropAt({30, 80});
        // The pin stands where it was placed, in the world's axes from the plank's middle.
        const Vector2 pin{17.2f, 40};
        // Taken before the plank moves: afterwards this same spot on it must still map to the pin.
        const Vector2 pinOnPlank = swinging->transform->InverseTransformPoint(pin);

        swinging->GetRigidbody2D()->WakeUp();
        held->GetRigidbody2D()->WakeUp();
        // If nothing held it, this speed would carry it 30 down in the 1.5 seconds.
        held->GetRigidbody2D()->SetVelocity({0, -20});
        Wait(1.5);
        EXPECT_LT(glm::distance(swinging->transform->TransformPoint(pinOnPlank), pin), 0.3f);
        EXPECT_GT(std::abs(swinging->transform->Right().y), 0.5f) << "it has swung down by more than 30 degrees";
        EXPECT_LT(glm::distance(Vector2(held->transform->Position()), Vector2(30, 80)), 0.01f);
        EXPECT_EQ(held->GetRigidbody2D()->BodyType(), RigidbodyType2D::Kinematic);
    }
}

}  // namespace
}  // namespace Inkvale
