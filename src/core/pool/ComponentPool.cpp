/*
 * Supplies the scene-specific steps of the generic pool: cloning the template, parking a returned
 * copy under the anchor, and releasing it again. The base class keeps the lists of idle and
 * handed-out copies and calls these hooks on each push and pop.
 */
#include "core/pool/ComponentPool.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/IPoolCallback.h"

namespace Inkvale {

bool ComponentPool::CanHandle(const Component* object) const {
    if (object == nullptr) {
        PoolLog::Write("The template is missing.");
        return false;
    }
    return CanHandlePush(object) || CanHandlePop(object) || InPool(object);
}

void ComponentPool::Push(Component* copy) {
    if (copy == nullptr) return PoolLog::Write("Cannot push component. It is NULL.");
    PushObject(copy, false);
}

void ComponentPool::RemoveFirst() {
    if (Count() == 0) return;
    // Takes the copy pushed last, from the end of the idle list; the count check above is needed
    // because that list must not be empty here. No `OnSomething` is raised.
    if (const Ref<Component> copy = TakeIdle()) Destroy(copy->sceneObject);
}

Ref<Component> ComponentPool::CreateObject() {
    return Instantiate(sourceTemplate);
}

void ComponentPool::HandlePushedObject(Component* copy) {
    copy->transform->SetParent(Data().rootTransform);
    copy->transform->SetLocalPosition(Vector3());
    // The callback runs before the object is deactivated, and on a pop before it is activated.
    if (auto* callback = dynamic_cast<IPoolCallback*>(copy)) callback->OnPush();
    copy->sceneObject->SetActive(false);
}

void ComponentPool::HandlePoppedObject(Component* copy) {
    copy->transform->SetParent(nullptr);
    if (auto* callback = dynamic_cast<IPoolCallback*>(copy)) callback->OnPop();
    copy->sceneObject->SetActive(true);
}

bool ComponentPool::Exists(const Component& copy) const {
    // The scene object is checked too, since destroying it may leave the component's own flag
    // unset.
    return !copy.IsDestroyed() && !copy.sceneObject->IsDestroyed();
}

}  // namespace Inkvale
