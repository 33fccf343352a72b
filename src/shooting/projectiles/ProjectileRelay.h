#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"

namespace Inkvale {

/// One of a projectile's collision relays, as a component hears it: the entries of colliders that carry a
/// `CollidableObject`, handed to the component's methods. The relay belongs to the projectile; this only listens.
class ProjectileRelay {
public:
    explicit ProjectileRelay(CollisionNotifier* notifier) : notifier(notifier) {}

    /// Either method may be null.
    template <class Component>
    void Listen(Component* component, void (Component::*onTrigger)(CollidableObject*),
                void (Component::*onCollision)(CollidableObject*) = nullptr) {
        if (onTrigger != nullptr) {
            notifier->OnCustomTriggerEnter2D.Add(component, [component, onTrigger](SceneObject*, Collider2D* other) {
                if (const Ref<CollidableObject> collidable = other->GetComponent<CollidableObject>())
                    (component->*onTrigger)(collidable);
            });
        }
        if (onCollision != nullptr) {
            notifier->OnCustomCollisionEnter2D.Add(
                component, [component, onCollision](SceneObject*, const Collision2D& collision) {
                    if (const Ref<CollidableObject> collidable = collision.collider->GetComponent<CollidableObject>())
                        (component->*onCollision)(collidable);
                });
        }
    }

    /// Stops all that the component hears from this relay.
    void Stop(const Object* component) {
        notifier->OnCustomTriggerEnter2D.RemoveAll(component);
        notifier->OnCustomCollisionEnter2D.RemoveAll(component);
    }

    CollisionNotifier* Notifier() const { return notifier; }

private:
    Ref<CollisionNotifier> notifier;
};

}  // namespace Inkvale
