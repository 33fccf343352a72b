#pragma once

#include "engine/scene/Scene.h"

namespace Inkvale {

/// Resets, fits, finds and makes scene objects.
class EngineClassesExtension {
public:
    /// Stretches a rect transform over its parent, and leaves any other alone.
    static void FillParent(Transform* transform);
    static void SafeDestroy(auto object) { Destroy(object); }
    static void LocalReset(Transform* transform, float z = 0);
    static void GlobalReset(Transform* transform, float z = 0);
    static void SetGlobalScale(Transform* transform, Vector3 scale);

    /// The scene's first active T, or failing that its first inactive one.
    template <class T>
    static Ref<T> GetRootComponent(const Scene& scene) {
        const Ref<T> active = scene.Find<T>();
        return active ? active : scene.Find<T>(Inactive::Include);
    }

    /// A copy of the template, or that component of it.
    template <class T = SceneObject>
    static Ref<T> Instantiate(std::string_view path, Transform* parent = nullptr) {
        const Ref<SceneObject> object = Inkvale::Instantiate(path, parent);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object->GetComponent<T>();
        }
    }
};

}  // namespace Inkvale
