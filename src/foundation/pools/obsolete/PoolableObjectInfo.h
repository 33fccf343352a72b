#pragma once

#include "engine/scene/Component.h"

namespace Inkvale::Obsolete {

class ObjectPool;

/// Ties a pooled object, or its template, to its ObjectPool.
class PoolableObjectInfo final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    /// Asks the manager while it has none.
    ObjectPool* GetPool();
    void CheckPool();
    /// Does nothing when it has no pool or is in it already.
    void ReturnToPool();
    Transform* CachedTransform() const { return transform; }

    Ref<ObjectPool> poolReference;
    bool inPool = false;

    /// When an owner should return the object. The pool itself reads none of these.
    float distanceToPutToPoolX = 0;
    float distanceToPutToPoolRightX = 0;
    float distanceToPutToPoolY = 0;
    float distanceToPutToPoolZ = -30;
    bool checkX = false;
    bool checkRightX = false;
    bool checkY = false;
    bool checkZ = true;
    bool isDisappearDistanceZFixed = false;
    bool checkLifeTime = false;
    float lifeTime = 0;
    float lifeTimeCounter = 0;
};

}  // namespace Inkvale::Obsolete
