#pragma once

#include <vector>

#include "engine/base/CachedCast.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Component;
class SceneObject;

/// Whether a search up or down the tree also visits inactive objects. The object it starts from always counts.
enum class Inactive { Skip, Include };

/// Finds components by class or interface: parents before children, in authored order, without destroyed ones.
/// Scene objects and components both offer it.
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Down, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Up, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Down, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Up, inactive);
    }

protected:
    ~ComponentLookup() = default;
    virtual const SceneObject& LookupStart() const = 0;

private:
    enum class Reach { Self, Down, Up };
    /// Returns true to end the search.
    using Visit = bool (*)(Component* component, void* result);

    bool Search(Reach reach, Inactive inactive, Visit visit, void* result) const;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        const Visit visit = [](Component* component, void* result) {
            return (*static_cast<T**>(result) = CachedCast<T>(component)) != nullptr;
        };
        Search(reach, inactive, visit, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const Visit visit = [](Component* component, void* result) {
            if (T* match = CachedCast<T>(component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
            return false;
        };
        Search(reach, inactive, visit, &found);
        return found;
    }
};

}  // namespace Inkvale
