#pragma once

#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponent.h"

namespace Inkvale {

class CollisionNotifier;
class PhysicalLevelObject;
class Rigidbody2D;

/// One behaviour of a prop. `Initialize` runs before the prop has its record and its sampler; read those from `Enable`
/// on.
class PhysicalLevelObjectComponent : public LevelObjectComponent {
public:
    virtual void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject);

protected:
    Ref<CollisionNotifier> collisionNotifier;
    Ref<Rigidbody2D> rigidbody2D;
    Ref<PhysicalLevelObject> sourceLevelObject;
};

}  // namespace Inkvale
