#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class CollidableObject;
class Collider2D;
class CollisionNotifier;
class SceneObject;

/// A trigger that follows one bone and feels what the figure touches there.
class LevelTargetLimbPart final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize();

    const std::string& BoneName() const { return boneName; }
    /// May be null.
    const Ref<Collider2D>& MainCollider() const { return mainCollider; }

    Event<CollidableObject*, LevelTargetLimbPart*> OnCollidableObjectHitted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CollisionNotifier_OnTriggerEnter(SceneObject*, Collider2D* other);

    Ref<CollisionNotifier> collisionNotifier;
    std::string boneName;
    Ref<Collider2D> mainCollider;
};

}  // namespace Inkvale
