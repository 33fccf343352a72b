#pragma once

#include <optional>

#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

class MeshBatch;
enum class Shader;

/// Searches and changes whole trees of scene objects. Those that start from an object accept null.
class SceneObjectExtension {
public:
    /// These three also look at inactive objects.
    template <class T>
    static Ref<T> FindComponentInChildren(const SceneObject* object) {
        return object ? object->GetComponentInChildren<T>(Inactive::Include) : nullptr;
    }

    /// Appends at most one of each object.
    template <class T>
    static void FindComponentsInChildren(const SceneObject* object, std::vector<Ref<T>>& list) {
        if (!object) return;
        if (const Ref<T> own = object->GetComponent<T>()) list.push_back(own);
        for (const Transform* child : object->transform->Children()) FindComponentsInChildren(child->sceneObject, list);
    }

    template <class T>
    static Ref<T> FindComponentInParent(const SceneObject* object) {
        return object ? object->GetComponentInParent<T>(Inactive::Include) : nullptr;
    }

    /// Passes over the object itself and its inactive ancestors.
    template <class T>
    static Ref<T> GetComponentOnlyInParent(const SceneObject* object) {
        for (const Transform* above = object ? object->transform->Parent() : nullptr; above; above = above->Parent()) {
            if (!above->sceneObject->IsActiveInHierarchy()) continue;
            if (const Ref<T> found = above->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static bool TryGetComponentInChildren(const SceneObject* object, Ref<T>& component) {
        component = object ? object->GetComponentInChildren<T>() : nullptr;
        return component != nullptr;
    }

    /// Fills an empty cache with the object's T, adding one if it has none.
    template <class T>
    static Ref<T> GetRequiredComponent(SceneObject& object, Ref<T>& cached) {
        if (!cached) cached = object.GetComponent<T>();
        if (!cached) cached = object.AddComponent<T>();
        return cached;
    }

    static void SetLayerRecursively(SceneObject* object, Layer layer);
    /// For renderers and canvases.
    static void SetSortingLayerRecursively(SceneObject* object, SortingLayer layer, std::optional<int> order = {});

    /// Lists the objects that are open for editing, of which a running game has none.
    template <class T>
    static std::vector<Ref<T>> GetAllObjectsInScene() {
        return {};
    }

    /// Draws the object's meshes, active or not, as if it stood there; optionally all with another shader.
    static void Render(MeshBatch& batch, const SceneObject* object, Vector3 position, Quaternion rotation,
                       Vector3 scale = Vector3(1), std::optional<Shader> replaceShader = {});
};

}  // namespace Inkvale
