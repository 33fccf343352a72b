/*
 * Forwards each physics callback to the matching event, putting the object set in content in front
 * of the contact. Nothing is filtered or stored, so listeners decide for themselves which contacts
 * matter and hear them during the callback itself.
 */
#include "levels/collisions/CollisionNotifier.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

void CollisionNotifier::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("gameObjectReference", gameObjectReference);
}

void CollisionNotifier::OnTriggerEnter2D(Collider2D& other) {
    OnCustomTriggerEnter2D.Raise(gameObjectReference, &other);
}

void CollisionNotifier::OnTriggerExit2D(Collider2D& other) {
    OnCustomTriggerExit2D.Raise(gameObjectReference, &other);
}

void CollisionNotifier::OnCollisionEnter2D(const Collision2D& collision) {
    OnCustomCollisionEnter2D.Raise(gameObjectReference, collision);
}

void CollisionNotifier::OnCollisionExit2D(const Collision2D& collision) {
    OnCustomCollisionExit2D.Raise(gameObjectReference, collision);
}

}  // namespace Inkvale
