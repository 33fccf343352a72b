/*
 * Finds the pool of this component's object on demand, hands the object back to it and lists the
 * component's settings for a FieldVisitor. The pool, once found, stays in poolReference for later
 * calls.
 */
#include "foundation/pools/obsolete/PoolableObjectInfo.h"

#include "engine/base/Fields.h"
#include "foundation/pools/obsolete/PoolManager.h"

namespace Inkvale::Obsolete {

void PoolableObjectInfo::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    // The run-time state (poolReference, inPool, lifeTimeCounter) is not visited.
    visit("distanceToPutToPoolX", distanceToPutToPoolX);
    visit("distanceToPutToPoolRightX", distanceToPutToPoolRightX);
    visit("distanceToPutToPoolY", distanceToPutToPoolY);
    visit("distanceToPutToPoolZ", distanceToPutToPoolZ);
    visit("checkX", checkX);
    visit("checkRightX", checkRightX);
    visit("checkY", checkY);
    visit("checkZ", checkZ);
    visit("isDisappearDistanceZFixed", isDisappearDistanceZFixed);
    visit("checkLifeTime", checkLifeTime);
    visit("lifeTime", lifeTime);
}

ObjectPool* PoolableObjectInfo::GetPool() {
    CheckPool();
    return poolReference;
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference) poolReference = PoolManager::Instance()->FindPool(sceneObject);
}

void PoolableObjectInfo::ReturnToPool() {
    // Reads poolReference directly, without CheckPool, so an object whose pool was neither set nor
    // looked up stays where it is.
    if (poolReference && !inPool) poolReference->Push(sceneObject);
}

}  // namespace Inkvale::Obsolete
