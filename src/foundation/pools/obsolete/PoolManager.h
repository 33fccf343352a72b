#pragma once

#include "foundation/pools/obsolete/ObjectPool.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale::Obsolete {

/// Finds the ObjectPool of a template: among those authored below it, and those it has made on request.
class PoolManager final : public SingletonBehaviour<PoolManager> {
public:
    /// Never null.
    static Ref<PoolManager> Instance();

    /// The parent of idle objects whose pool has none.
    Transform* PoolObjectsRoot();
    ObjectPool* FindPool(const SceneObject* original) const;
    /// Makes one that extends itself when there is none.
    ObjectPool* PoolForObject(SceneObject* original);
    void RemoveObjectPool(const ObjectPool* pool) { std::erase(pools, pool); }

protected:
    void Awake() override;

private:
    std::vector<Ref<ObjectPool>> pools;
    Ref<Transform> poolObjectsRoot;
};

}  // namespace Inkvale::Obsolete
