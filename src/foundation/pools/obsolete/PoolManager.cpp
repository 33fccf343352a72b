/*
 * Registers ObjectPools and looks them up by template. Awake takes in the pools found among its
 * children, PoolForObject adds one for a template that has none, and both ask FindPool first so
 * that a template keeps a single pool.
 */
#include "foundation/pools/obsolete/PoolManager.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale::Obsolete {

Ref<PoolManager> PoolManager::Instance() {
    const Ref<PoolManager> existing = InstanceIfExist();
    return existing ? existing : SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
}

Transform* PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot) poolObjectsRoot = SceneObject::Create("PoolObjectsRoot")->transform;
    return poolObjectsRoot;
}

ObjectPool* PoolManager::FindPool(const SceneObject* original) const {
    // The test of pool itself passes over entries whose reference has become empty.
    const auto found =
        std::ranges::find_if(pools, [&](const Ref<ObjectPool>& pool) { return pool && pool->original == original; });
    return found == pools.end() ? nullptr : found->Get();
}

ObjectPool* PoolManager::PoolForObject(SceneObject* original) {
    if (ObjectPool* existing = FindPool(original)) return existing;
    const Ref<ObjectPool> pool = SceneObject::Create(original->name + "Pool", transform)->AddComponent<ObjectPool>();
    pool->transform->SetPosition(Vector3());
    pool->original = original;
    // The new pool starts with an empty stack, so without this its first Pop would give null.
    pool->autoExtend = true;
    return pools.emplace_back(pool);
}

void PoolManager::Awake() {
    SingletonBehaviour::Awake();
    for (const Ref<ObjectPool>& pool : GetComponentsInChildren<ObjectPool>()) {
        if (!pool->original) {
            CustomDebug::LogError("No template in pool : " + pool->Name(), pool);
        } else if (FindPool(pool->original)) {
            // The pool met first keeps the template; a later one stays in the scene, but FindPool
            // does not return it.
            CustomDebug::LogError("Duplicate : " + pool->Name(), pool);
        } else {
            pools.push_back(pool);
        }
    }
}

}  // namespace Inkvale::Obsolete
