#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

/// A named node of the scene, with a transform and further components. The scene owns it: keep a `Ref`.
class SceneObject final : public Object, public ComponentLookup {
public:
    /// An active, empty object at its parent's origin. `T` is its kind of transform.
    template <class T = Transform>
    static Ref<SceneObject> Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<T>());
    }
    static Ref<SceneObject> Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Wakes and enables, or disables, the components at and below it inside this call, parents first.
    void SetActive(bool value);

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    /// Part of a template: it can be inspected and instantiated, but is never active.
    bool IsTemplate() const { return isTemplate; }
    /// True once `Destroy` was called on the object itself. References stay good until the end of the frame.
    bool IsDestroyed() const { return isDestroyed; }

    /// On an active object the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(std::make_unique<T>().release())));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The names from the root down, joined by "/".
    std::string Path() const;

    std::string name;
    Transform* transform = nullptr;
    /// A persistent root outlives the loading of another scene.
    bool isPersistent = false;

private:
    friend class Scene;
    friend class Template;
    friend class Transform;

    const SceneObject& LookupStart() const override { return *this; }
    Component* Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    /// A snapshot of the components at and below it, parents first.
    std::vector<Component*> ComponentsBelow() const;

    std::vector<std::unique_ptr<Component>> components;
    std::size_t sceneIndex = 0;
    Layer layer;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isTemplate = false;
    bool isDestroyed = false;
};

/// Copies a template or a live object under a parent, with its local pose and its name. References among its objects
/// point into the copy. Throws for null.
Ref<SceneObject> Instantiate(const SceneObject* original, Transform* parent = nullptr);
/// The same, placed at a world pose before it wakes.
Ref<SceneObject> Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
Component* InstantiateComponent(const Component* original, Transform* parent);

/// Copies the component's whole object and returns the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(original.operator->(), parent);
}
/// Copies the template at that path.
Ref<SceneObject> Instantiate(std::string_view templatePath, Transform* parent = nullptr);

/// Disables at once and frees at the end of the frame. Null, and destroying twice, are harmless.
void Destroy(SceneObject* object);
void Destroy(Component* component);
/// Destroys after so much scaled time.
void Destroy(SceneObject* object, float delay);

}  // namespace Inkvale
