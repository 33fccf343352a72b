#pragma once

#include <list>

#include "foundation/pools/UnitGroup.h"

namespace Inkvale::General {

/// Hands out scene objects, components and plain objects, and takes them back, in one group for each template.
class Pool {
public:
    explicit Pool(PoolManager& poolManager) : poolManager(&poolManager) {}

    /// For a scene object or a component, a copy of the template. For a plain T the template is only a key.
    template <class T>
    Ref<T> TakeObject(Object* original) {
        return dynamic_cast<T*>(GroupOf(original).TakeUnit(&Create<T>));
    }
    Ref<SceneObject> TakeSceneObject(Object* original) { return TakeObject<SceneObject>(original); }
    /// False when the target is not of this pool.
    bool Restore(const Object* target);

    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups = false);
    void SetRestoreComponentsForObject(Object* original, bool value) { GroupOf(original).restoreComponents = value; }

    /// A group stays for as long as one of its units is at work.
    void ClearGroup(const Object* original, bool clearWorkList = false);
    /// Whether no group is left.
    bool Clear(bool clearWorkList = false);

    int CreatedCount() const;

private:
    template <class T>
    static Object* Create(SceneObject* original) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return original ? Instantiate(original) : nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return original && original->GetComponent<T>() ? Instantiate(original)->GetComponent<T>() : nullptr;
        } else {
            // It lives to the end of the frame, and the group takes hold of it before that.
            return Make<T>().get();
        }
    }

    UnitGroup& GroupOf(Object* original);

    PoolManager* poolManager;
    /// A list, since a waking object may take from the pool while its own group is in use.
    std::list<std::pair<Lifetime, UnitGroup>> poolCache;
    bool restoreComponentsByDefault = true;
};

}  // namespace Inkvale::General
