/*
 * Picks between a pool and plain engine calls, going by the PoolableObjectInfo on the object it is
 * given. Clone falls back to Instantiate when no pool yields an object.
 */
#include "foundation/pools/obsolete/ObjectPoolHelper.h"

#include "foundation/pools/obsolete/PoolManager.h"
#include "foundation/pools/obsolete/PoolableObjectInfo.h"

namespace Inkvale::Obsolete {

Ref<SceneObject> ObjectPoolHelper::Clone(SceneObject* original, bool autocreatepool,
                                         const Callback<SceneObject*>& preAction) {
    ObjectPool* pool = nullptr;
    // An original that carries an info uses the pool named there, and autocreatepool then has no
    // say.
    if (const auto info = original->GetComponent<PoolableObjectInfo>()) {
        pool = info->GetPool();
    } else if (autocreatepool) {
        pool = PoolManager::Instance()->PoolForObject(original);
    }
    const Ref<SceneObject> pooled = pool ? pool->Pop(preAction) : nullptr;
    return pooled ? pooled : Instantiate(original);
}

void ObjectPoolHelper::ReturnToPool(SceneObject* object) {
    if (const auto info = object->GetComponent<PoolableObjectInfo>()) return info->ReturnToPool();
    Destroy(object);
}

}  // namespace Inkvale::Obsolete
