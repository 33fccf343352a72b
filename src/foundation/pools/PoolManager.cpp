/*
 * Keeps the named pools and builds the persistent scene tree for their objects, with one anchor
 * for those at work and one for idle ones. Each pool gets this manager by reference, and its
 * groups find the anchors through it.
 */
#include "foundation/pools/PoolManager.h"

#include "engine/base/ClassWide.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale::General {

PoolManager* PoolManager::Instance() {
    return &ClassWide<PoolManager>();
}

PoolManager::PoolManager() {
    Transform* const root = CreatePersistentObject("PoolManager")->transform;
    workAnchor = SceneObject::Create("Work", root)->transform;
    idleAnchor = SceneObject::Create("Idle", root)->transform;
    // Units are not switched off one by one: being moved under this anchor is what makes them
    // inactive.
    idleAnchor->sceneObject->SetActive(false);
}

Pool& PoolManager::MakePool(const std::string& poolName) {
    return pools.try_emplace(poolName, *this).first->second;
}

Pool* PoolManager::GetPool(const std::string& poolName) {
    const auto found = pools.find(poolName);
    return found == pools.end() ? nullptr : &found->second;
}

void PoolManager::ClearGroup(const std::string& poolName, const Object* original, bool clearWorkList) {
    if (General::Pool* pool = GetPool(poolName)) pool->ClearGroup(original, clearWorkList);
}

void PoolManager::ClearPool(const std::string& poolName, bool clearWorkList) {
    // A pool with units still at work stays in the map.
    if (General::Pool* pool = GetPool(poolName); pool && pool->Clear(clearWorkList)) pools.erase(poolName);
}

}  // namespace Inkvale::General
