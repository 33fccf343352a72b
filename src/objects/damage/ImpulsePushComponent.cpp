/*
 * Pushes a metal prop away from a pet that enters its trigger. The strength comes from the
 * settings and does not depend on the pet's speed or distance.
 */
#include "objects/damage/ImpulsePushComponent.h"

#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void ImpulsePushComponent::OnTriggerEnter(const CollidableObject& other) {
    if (other.Type() != CollidableObjectType::Pet ||
        sourceLevelObject->PhysicalData().type != PhysicalLevelObjectType::Metal)
        return;

    const Vector2 petPosition = other.transform->Position();
    // Points from the pet to the prop: a pet at (1, 0) and a prop at (3, 0) give (1, 0).
    const Vector2 direction = Normalized(rigidbody2D->Position() - petPosition);
    // The force acts at the pet's position, not at the centre of mass, so an off-centre push can
    // also turn the prop.
    rigidbody2D->AddForceAtPosition(direction * IngameData::Settings().physicalObject->petsImpulsMagnitude,
                                    petPosition);
}

}  // namespace Inkvale
