/*
 * Hands out copies of a template from a stack and takes them back inactive, parked at a fixed
 * position. Start fills the stack by pushing new copies, and Pop takes the top one or, with
 * autoExtend, creates one. A PoolableObjectInfo on each object records its pool and whether it is
 * idle.
 */
#include "foundation/pools/obsolete/ObjectPool.h"

#include "engine/base/Fields.h"
#include "foundation/pools/obsolete/PoolManager.h"
#include "foundation/pools/obsolete/PoolableObjectInfo.h"

namespace Inkvale::Obsolete {

namespace {

constexpr Vector3 GO_POOL_POSITION(0, 0, -1000);

// Components on the root get both calls, the tree-wide one first. On Pop a root component hears
// OnCreateFromPool and then OnPop, a child only OnCreateFromPool.
void Notify(SceneObject& object, void (IPoolCallback::*wholeTree)(), void (IPoolCallback::*rootOnly)()) {
    for (IPoolCallback* callback : object.GetComponentsInChildren<IPoolCallback>()) (callback->*wholeTree)();
    for (IPoolCallback* callback : object.GetComponents<IPoolCallback>()) (callback->*rootOnly)();
}

PoolableObjectInfo& InfoOf(SceneObject& object) {
    const Ref<PoolableObjectInfo> info = object.GetComponent<PoolableObjectInfo>();
    return *(info ? info : object.AddComponent<PoolableObjectInfo>());
}

}  // namespace

void ObjectPool::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("template", original);
    visit("preInstantiateCount", preInstantiateCount);
    visit("autoExtend", autoExtend);
}

Ref<SceneObject> ObjectPool::Pop(const Callback<SceneObject*>& preAction) {
    Ref<SceneObject> object = PopObject();
    if (!object && autoExtend) object = CreateNewObject();
    if (!object) return nullptr;
    object->SetActive(true);
    InfoOf(*object).inPool = false;
    preAction(object);
    Notify(*object, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
    return object;
}

void ObjectPool::Push(SceneObject* object) {
    InfoOf(*object).inPool = true;
    PushObject(object);
    // The callbacks run before the object is moved and switched off, so they still find it where
    // it was in use.
    Notify(*object, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);
    object->transform->SetPosition(GO_POOL_POSITION);
    // Start makes the pool's own transform the parent, so the shared root serves a pool that has
    // not started or whose parent was cleared.
    object->transform->SetParent(parent ? parent.Get() : PoolManager::Instance()->PoolObjectsRoot());
    object->SetActive(false);
}

void ObjectPool::Start() {
    parent = transform;
    // New copies go through Push like returned ones, so their return callbacks run before they are
    // first handed out.
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

Ref<SceneObject> ObjectPool::PopObject() {
    std::erase_if(stack, [](const Ref<SceneObject>& object) { return !object || object->IsDestroyed(); });
    if (stack.empty()) return nullptr;
    const Ref<SceneObject> top = stack.back();
    stack.pop_back();
    return top;
}

Ref<SceneObject> ObjectPool::CreateNewObject() {
    if (!original) throw std::logic_error(fmt::format("The pool \"{}\" has no template", Name()));
    const Ref<SceneObject> object = Instantiate(original);
    // This link leads ObjectPoolHelper from an object back to its pool.
    InfoOf(*object).poolReference = this;
    return object;
}

}  // namespace Inkvale::Obsolete
