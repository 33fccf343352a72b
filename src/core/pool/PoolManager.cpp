/*
 * Finds or creates the pool that belongs to a template or copy, and takes copies back. A lookup
 * asks the pools in creation order whether they know the object, so its cost grows with their
 * number. The manager also initializes its add-ons at start and ticks the updatable ones each
 * frame.
 */
#include "core/pool/PoolManager.h"

#include "core/lifecycle/IUpdatable.h"
#include "core/pool/PoolManagerComponentTemplate.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void PoolLog::Write(std::string_view message) {
    PoolManager::Log(message);
}

bool PoolManager::IsDebugging() {
    const Ref<PoolManager> manager = InstanceIfExist();
    // Without a manager, debugging counts as off and messages are dropped.
    return manager && manager->isDebuggingMode;
}

void PoolManager::Log(std::string_view message) {
    if (IsDebugging()) CustomDebug::Log(message);
}

void PoolManager::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("isDebuggingMode", isDebuggingMode);
    visit("components", components);
}

ComponentPool* PoolManager::GetComponentPool(Component* object, bool autoCreate, int preInstantiateCount) {
    if (object == nullptr) {
        Log("The template is missing.");
        return nullptr;
    }
    for (const auto& pool : componentPool) {
        if (pool->CanHandle(object)) return pool.get();
    }
    // The count matters when a pool is created here; an existing pool is returned unchanged.
    return autoCreate ? CreateComponentPool(object, preInstantiateCount) : nullptr;
}

void PoolManager::Return(Component* copy) {
    if (copy == nullptr) return;
    // Creation is off, since otherwise a stray object would become the template of a new pool.
    ComponentPool* pool = GetComponentPool(copy, false);
    if (pool == nullptr) {
        // A template that has no pool yet is spared.
        if (!copy->sceneObject->IsTemplate()) Destroy(copy->sceneObject);
    } else if (pool->CanHandlePush(copy)) {
        // A copy that is out goes back. The pool's own template matches neither this branch nor
        // the next and is left alone.
        pool->Push(copy);
    } else if (pool->InPool(copy)) {
        Log(TypeName(typeid(*copy)) + " already in pool.");
    }
}

void PoolManager::Start() {
    for (const auto& component : components) component->Initialize(this);
}

void PoolManager::Update() {
    for (const auto& component : components) {
        if (auto* updatable = dynamic_cast<IUpdatable*>(component.get())) updatable->CustomUpdate(Time::DeltaTime());
    }
}

ComponentPool* PoolManager::CreateComponentPool(Component* original, int count) {
    Transform* anchor = SceneObject::Create(original->Name() + "Pool", transform)->transform;
    anchor->SetPosition(PoolPosition);
    const auto pool = Make<ComponentPool>(original, PoolData{anchor, count, true});
    // Fills the pool with `count` idle copies, which are parented to the anchor, before lookups
    // can find it.
    pool->Initialize();
    componentPool.push_back(pool);
    return pool.get();
}

}  // namespace Inkvale
