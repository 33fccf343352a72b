#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Relays the contacts of its object's colliders as events. The first argument of each is the owner that its template
/// names; the other collider is never null.
class CollisionNotifier final : public Component, public IContactListener {
public:
    void Fields(FieldVisitor& visit) override;

    Event<SceneObject*, Collider2D*> OnCustomTriggerEnter2D;
    Event<SceneObject*, Collider2D*> OnCustomTriggerExit2D;
    Event<SceneObject*, const Collision2D&> OnCustomCollisionEnter2D;
    Event<SceneObject*, const Collision2D&> OnCustomCollisionExit2D;

private:
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    Ref<SceneObject> gameObjectReference;
};

}  // namespace Inkvale
