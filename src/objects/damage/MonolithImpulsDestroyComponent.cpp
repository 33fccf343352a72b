/*
 * Works out the impulse of a prop's contact with a Monolith collider from the prop's
 * previous-frame sampler, and lets the base class sound and break it. Heavy blows are then
 * described to the listeners of OnShouldLog.
 */
#include "objects/damage/MonolithImpulsDestroyComponent.h"

#include "engine/text/Format.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicsCalculation.h"

namespace Inkvale {

namespace {

// A share of the prop's strength: at a strength of 800, blows from 400 up are reported.
constexpr float MinStrengthPercentDamageToLog = 0.5f;

}  // namespace

void MonolithImpulsDestroyComponent::HandleCollision(const CollidableObject& other) {
    if (other.Type() != CollidableObjectType::Monolith) return;

    const PreviousFrameRigidbody2D* sampler = sourceLevelObject->GetPreviousFrameRigidbody2D();
    const float impuls = PhysicsCalculation::GetImpulsMagnitudeWithMonolith(sampler);
    DestroyObject(sourceLevelObject, impuls);

    const float strength = sourceLevelObject->Strength();
    // Checks for listeners first, so the text is not built when nobody reads it.
    if (OnShouldLog.HasHandlers() && impuls >= strength * MinStrengthPercentDamageToLog) {
        // Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
        const float speed = static_cast<float>(RoundToInt(glm::length(sampler->Velocity()) * 10)) / 10;
        OnShouldLog.Raise(Format("{0} {1} with impuls {2}. Velocity was {3}",
                                 impuls > strength ? "Destroyed" : "Damaged", sourceLevelObject->Name(), impuls,
                                 speed));
    }
}

}  // namespace Inkvale
