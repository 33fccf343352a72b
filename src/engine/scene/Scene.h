#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Inkvale {

class CloneMap;

/// Owns every scene object, templates included, and frees the destroyed ones at the end of each frame.
class Scene final : public Object {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    static Scene& Get();
    Scene();
    ~Scene() override;

    /// Destroys the roots that are not persistent, then makes each child of the template a root. All of them exist
    /// before the first one wakes.
    void Load(std::string_view templatePath);
    /// Destroys and frees every live object now. Never call it from inside a frame.
    void Clear();

    const std::vector<Transform*>& Roots() const { return roots; }
    /// Templates do not count.
    std::size_t ObjectCount() const;

    /// Searches the whole scene: for start-up and tools, not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const Transform* root : roots) {
            const SceneObject& object = *root->sceneObject;
            if (object.IsDestroyed() || (inactive == Inactive::Skip && !object.IsActiveSelf())) continue;
            for (const Ref<T>& component : object.GetComponentsInChildren<T>(inactive)) found.push_back(component);
        }
        return found;
    }

    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        const std::vector<Ref<T>> found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// What `Instantiate` and `Destroy` do.
    SceneObject& Clone(const SceneObject* original, Transform* parent, std::optional<Pose> pose);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyAfter(SceneObject& object, float delay);

private:
    friend class SceneObject;
    friend class Template;
    friend class Transform;

    struct DelayedDestruction {
        Ref<SceneObject> object;
        double time;
    };
    using ClonedComponents = std::vector<std::pair<Component*, Component*>>;

    /// The new object is not active until `RefreshActivity`.
    SceneObject& Add(std::string name, Transform* parent, std::unique_ptr<Transform> transform, bool isTemplate);
    SceneObject& CloneAsleep(const SceneObject& original, Transform* parent);
    SceneObject& CloneTree(const SceneObject& original, Transform* parent, CloneMap& clones, ClonedComponents& cloned);
    void FreeDestroyed();
    void NotifyDestruction(Component& component);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Transform*> templateRoots;
    std::vector<Ref<SceneObject>> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;
    std::vector<DelayedDestruction> delayed;
    std::uint64_t hierarchyVersion = 1;
};

}  // namespace Inkvale
