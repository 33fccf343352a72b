/*
 * Keeps the activity flags of the object tree and tells components when theirs change. Creation,
 * activation and re-parenting all end in RefreshActivity, which first settles the flags at and
 * below the object, then wakes the affected components, then syncs them. Adding, cloning and
 * destroying objects is left to the scene, to which the free functions forward.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Inkvale {

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    SceneObject& object = Scene::Get().Add(std::move(name), parent, std::move(transform), false);
    // A child starts on its parent's layer. This comes before RefreshActivity, so that components
    // already find it when they wake.
    if (parent != nullptr) object.layer = parent->sceneObject->layer;
    object.transform->OnBuilt();
    object.RefreshActivity();
    return &object;
}

void SceneObject::SetActive(bool value) {
    isActiveSelf = value;
    RefreshActivity();
}

void SceneObject::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    // By index, because a callback may add a component and so reallocate the vector; one added
    // meanwhile is called too.
    for (std::size_t i = 0; i < components.size(); ++i) RunGuarded([&] { components[i]->OnLayerChanged(); });
}

// Only links the component to its object and wakes nothing, which lets a template be filled
// without running callbacks.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->sceneObject = this;
    component->transform = transform;
    return components.emplace_back(std::move(component)).get();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    ++Scene::Get().hierarchyVersion;
    added->Wake();
    added->SyncState();
    return added;
}

std::string SceneObject::Path() const {
    return transform->Parent() ? transform->Parent()->sceneObject->Path() + "/" + name : name;
}

void SceneObject::RefreshActivity() {
    // All flags are right before the first callback, and a callback may change them again: each component looks for
    // itself when its turn comes. The pointers stay good, since nothing is freed before the end of the frame.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    if (affected.empty()) return;
    ++Scene::Get().hierarchyVersion;
    // Two passes, so that every affected component has had its turn to wake before the first one
    // is synced.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->SyncState();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->Parent();
    const bool isActive =
        isActiveSelf && !isDestroyed && !isTemplate && (parent == nullptr || parent->sceneObject->isActiveInHierarchy);
    // An unchanged flag ends the walk, since the objects below depend only on it and on flags of
    // their own. If a root with an active child is switched off, both flip; switching the child
    // off after that changes only its isActiveSelf.
    if (std::exchange(isActiveInHierarchy, isActive) == isActive) return;
    for (const std::unique_ptr<Component>& component : components) affected.push_back(component.get());
    for (Transform* child : transform->Children()) child->sceneObject->PropagateActivity(affected);
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> found;
    const auto collect = [&](const SceneObject& object, const auto& recurse) -> void {
        for (const std::unique_ptr<Component>& component : object.components) found.push_back(component.get());
        for (const Transform* child : object.transform->Children()) recurse(*child->sceneObject, recurse);
    };
    collect(*this, collect);
    return found;
}

Ref<SceneObject> Instantiate(const SceneObject* original, Transform* parent) {
    return &Scene::Get().Clone(original, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return &Scene::Get().Clone(original, parent, Scene::Pose{position, rotation});
}

Ref<SceneObject> Instantiate(std::string_view templatePath, Transform* parent) {
    return Instantiate(Assets::Require<Template>(templatePath).Root(), parent);
}

Component* InstantiateComponent(const Component* original, Transform* parent) {
    if (original == nullptr) ThrowNullReference(typeid(Component*));
    std::size_t index = 0;
    for (const std::unique_ptr<Component>& component : original->sceneObject->Components()) {
        if (component.get() == original) break;
        // Destroyed components are not counted, so the index is a position among the live ones:
        // with a transform, a destroyed component and then the original, it is 1. The lookup in
        // the copy throws if the index is out of range.
        if (!component->IsDestroyed()) ++index;
    }
    return Instantiate(original->sceneObject, parent)->Components().at(index).get();
}

void Destroy(SceneObject* object) {
    if (object != nullptr) Scene::Get().Destroy(*object);
}

void Destroy(Component* component) {
    if (component != nullptr) Scene::Get().Destroy(*component);
}

void Destroy(SceneObject* object, float delay) {
    if (object != nullptr) Scene::Get().DestroyAfter(*object, delay);
}

}  // namespace Inkvale
