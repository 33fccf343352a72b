/*
 * Owns all scene objects, templates included, in one flat list, while the transforms form the tree
 * above it. New objects come from cloning: the tree is built first, then fields are copied, and
 * only then do components wake. Destruction has two steps: `Destroy` marks, disables and queues,
 * and `FreeDestroyed` later runs the `OnDestroy` handlers and releases the memory.
 */
#include "engine/scene/Scene.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Template.h"

namespace Inkvale {
namespace {

template <class T>
std::unique_ptr<T> CreateSameClass(const T& original) {
    // `typeid` of the reference gives the class of the actual object, so a derived component is
    // found even though T is its base.
    const TypeRegistry::Entry* entry = TypeRegistry::Find(typeid(original));
    if (entry == nullptr) throw std::logic_error(TypeName(typeid(original)) + " must be registered to be cloned");
    return std::unique_ptr<T>(static_cast<T*>(entry->create().release()));
}

}  // namespace

Scene& Scene::Get() {
    return ClassWide<Scene>();
}

Scene::Scene() {
    FrameLoop::On(FramePhase::Destruction).Add(this, &Scene::FreeDestroyed);
}

Scene::~Scene() = default;

void Scene::Load(std::string_view templatePath) {
    // Walks a copy, since handlers run by `Destroy` may change `roots`.
    for (Transform* root : std::vector(roots)) {
        if (!root->sceneObject->isPersistent) Destroy(*root->sceneObject);
    }
    SceneObject& holder = CloneAsleep(*Assets::Require<Template>(templatePath).Root(), nullptr);
    std::vector<Component*> woken;
    // The template's root is only a holder. Its children are taken from it and become roots, so
    // that destroying the holder does not take them along.
    for (Transform* child : std::exchange(holder.transform->children, {})) {
        child->parent = nullptr;
        roots.push_back(child);
        child->sceneObject->PropagateActivity(woken);
    }
    Destroy(holder);
    // Every `Awake` of the new scene runs before the first `OnEnable`, so an `OnEnable` may rely
    // on other objects that are awake.
    for (Component* component : woken) component->Wake();
    for (Component* component : woken) component->SyncState();
}

void Scene::Clear() {
    // A destroy handler may create objects, so look again; but give up on one that does so for ever.
    for (int round = 0; round < 16 && !roots.empty(); ++round) {
        // Persistent roots go too, unlike in `Load`.
        for (Transform* root : std::vector(roots)) Destroy(*root->sceneObject);
        FreeDestroyed();
    }
}

std::size_t Scene::ObjectCount() const {
    // Destroyed objects count until they are freed.
    return std::ranges::count_if(objects, [](const auto& object) { return !object->isTemplate; });
}

SceneObject& Scene::Add(std::string name, Transform* parent, std::unique_ptr<Transform> transform, bool isTemplate) {
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>());
    object.sceneIndex = objects.size() - 1;
    object.name = std::move(name);
    object.isTemplate = isTemplate;
    object.transform = transform.get();
    object.Attach(std::move(transform));
    object.transform->parent = parent;
    // For a clone without a parent this list is `roots`, which `CloneAsleep` relies on.
    object.transform->Siblings().push_back(object.transform);
    ++hierarchyVersion;
    return object;
}

SceneObject& Scene::Clone(const SceneObject* original, Transform* parent, std::optional<Pose> pose) {
    if (original == nullptr) ThrowNullReference(typeid(SceneObject*));
    SceneObject& clone = CloneAsleep(*original, parent);
    // The pose is set before the activity, so `Awake` already sees the final place.
    if (pose) {
        clone.transform->SetPosition(pose->position);
        clone.transform->SetRotation(pose->rotation);
    }
    clone.RefreshActivity();
    return clone;
}

SceneObject& Scene::CloneAsleep(const SceneObject& original, Transform* parent) {
    CloneMap clones;
    ClonedComponents cloned;
    // Built as a root first: the parent may be part of what is being copied.
    SceneObject& clone = CloneTree(original, nullptr, clones, cloned);
    if (parent != nullptr) {
        // The clone's root is the last entry here, because its descendants went into their own
        // parents' lists.
        roots.pop_back();
        clone.transform->parent = parent;
        parent->children.push_back(clone.transform);
    }
    // Waits until the whole tree exists: a field may refer to an object cloned later, and `clones`
    // must already hold its counterpart.
    for (const auto& [from, to] : cloned) RecordCodec<Component>::Copy(*to, *from, clones);
    for (const auto& [from, to] : cloned) {
        if (to == to->transform) to->transform->OnBuilt();
    }
    return clone;
}

SceneObject& Scene::CloneTree(const SceneObject& original, Transform* parent, CloneMap& clones,
                              ClonedComponents& cloned) {
    // Passes false, so the clone of a template is an ordinary object that can be destroyed.
    SceneObject& clone = Add(original.name, parent, CreateSameClass(*original.transform), false);
    clone.layer = original.layer;
    clone.isActiveSelf = original.isActiveSelf;
    clones.Add(&original, &clone);
    for (const std::unique_ptr<Component>& component : original.components) {
        if (component->isDestroyed) continue;
        // `Add` has already attached the transform, so it is only paired with its original here;
        // attaching it again would give the object two.
        Component* copy =
            component.get() == original.transform ? clone.transform : clone.Attach(CreateSameClass(*component));
        clones.Add(component.get(), copy);
        cloned.emplace_back(component.get(), copy);
    }
    for (const Transform* child : original.transform->children) {
        if (!child->sceneObject->isDestroyed) CloneTree(*child->sceneObject, clone.transform, clones, cloned);
    }
    return clone;
}

void Scene::Destroy(SceneObject& object) {
    if (object.isTemplate) throw std::logic_error(fmt::format("The template \"{}\" cannot be destroyed", object.name));
    // A second call does nothing, so a handler may destroy the same object again.
    if (std::exchange(object.isDestroyed, true)) return;
    destroyedObjects.emplace_back(&object);
    for (Component* component : object.ComponentsBelow()) {
        // The object's own components get no call. The parent is checked again for each component,
        // because an earlier handler may have moved its object away.
        if (component->sceneObject == &object || !component->transform->IsChildOf(object.transform)) continue;
        RunGuarded([&] { component->OnParentDestroyed(); });
    }
    // Comes last, so that objects moved away by the handlers are no longer below this one.
    object.RefreshActivity();
}

void Scene::Destroy(Component& component) {
    if (&component == component.transform) throw std::logic_error("A transform goes only with its object");
    if (std::exchange(component.isDestroyed, true)) return;
    destroyedComponents.emplace_back(&component);
    ++hierarchyVersion;
    // `OnDisable` runs at once if the component was live; `OnDestroy` waits for `FreeDestroyed`.
    component.SyncState();
}

void Scene::DestroyAfter(SceneObject& object, float delay) {
    if (delay <= 0.0f) return Destroy(object);
    // A delay of 2 at time 10 falls due in the first `FreeDestroyed` at time 12 or later.
    delayed.push_back({&object, Time::Now() + delay});
}

void Scene::FreeDestroyed() {
    // Goes by index, since a handler run by `Destroy` may add to `delayed`.
    for (std::size_t i = 0; i < delayed.size(); ++i) {
        if (delayed[i].object && delayed[i].time <= Time::Now()) Destroy(*delayed[i].object);
    }
    std::erase_if(delayed, [](const DelayedDestruction& entry) { return !entry.object || entry.object->isDestroyed; });

    // Every handler runs before anything is freed, so that each still finds its neighbours. Handlers may destroy more.
    std::size_t objectsDone = 0;
    std::size_t componentsDone = 0;
    // Both queues may grow while handlers run, so the sizes are read anew each time. Components
    // destroyed singly are served before the next object.
    while (objectsDone < destroyedObjects.size() || componentsDone < destroyedComponents.size()) {
        if (componentsDone < destroyedComponents.size()) {
            NotifyDestruction(*destroyedComponents[componentsDone++]);
        } else {
            const SceneObject& object = *destroyedObjects[objectsDone++];
            for (Component* component : object.ComponentsBelow()) {
                if (component->transform->IsChildOf(object.transform)) NotifyDestruction(*component);
            }
        }
    }
    // Goes before the objects: a component whose object is destroyed too is already out of its
    // list when `Free` releases the rest.
    for (Component* component : std::exchange(destroyedComponents, {})) {
        auto& siblings = component->sceneObject->components;
        const auto owner = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*owner);
        siblings.erase(owner);
        freed->Expire();
    }
    for (const Ref<SceneObject>& object : std::exchange(destroyedObjects, {})) {
        // The reference is empty if the object was freed with one above it: with parent and child
        // both queued in that order, freeing the parent takes the child along.
        if (!object) continue;
        // Needed only for the top object, as `Free` empties the child lists on its way down.
        std::erase(object->transform->Siblings(), object->transform);
        Free(*object);
        ++hierarchyVersion;
    }
}

void Scene::NotifyDestruction(Component& component) {
    // Clearing the flag makes `OnDestroy` run at most once, even if the component is queued itself
    // and also lies below a queued object. One that did not wake gets no call.
    if (std::exchange(component.isAwake, false)) RunGuarded([&] { component.OnDestroy(); });
}

void Scene::Free(SceneObject& object) {
    // Children go first, while their parent's transform still exists.
    for (Transform* child : std::exchange(object.transform->children, {})) Free(*child->sceneObject);
    object.Expire();
    // All components expire before the first is deleted.
    for (const std::unique_ptr<Component>& component : object.components) component->Expire();
    // The transform goes last, since the other components point to it.
    while (!object.components.empty()) object.components.pop_back();

    // Fills the gap with the last object instead of shifting the list: freeing index 1 of 4 moves
    // the object at 3 to 1, and its `sceneIndex` must follow. `object` is gone after the
    // `pop_back`.
    const std::size_t index = object.sceneIndex;
    std::swap(objects[index], objects.back());
    objects[index]->sceneIndex = index;
    objects.pop_back();
}

}  // namespace Inkvale
