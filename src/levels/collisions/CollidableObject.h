#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObjectType.h"

namespace Inkvale {

/// Tags the colliders of its object with their kind and their owner. A collider without one takes no part in the rules.
class CollidableObject final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    CollidableObjectType Type() const { return type; }

    /// That component of the owner; null when it has none, or when the owner is not set or gone.
    template <class T>
    Ref<T> Owner() const {
        return gameObjectReference ? gameObjectReference->GetComponent<T>() : nullptr;
    }
    /// For a part that is put on its owner at run time.
    void SetOwner(SceneObject* owner) { gameObjectReference = owner; }

private:
    Ref<SceneObject> gameObjectReference;
    CollidableObjectType type = CollidableObjectType::None;
};

}  // namespace Inkvale
