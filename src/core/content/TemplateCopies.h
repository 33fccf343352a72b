#pragma once

#include "core/enums/CustomTemplateType.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

class ComponentPool;
class ContentStorage;

/// Copies of the catalogue's templates that a `CustomTemplateType` names: fresh ones, or out of the pool of a
/// template's component, which the pool manager makes on first use with one copy and which is kept here after. The
/// game's factory holds one, and so does each feature that makes its own list elements.
class TemplateCopies final {
public:
    explicit TemplateCopies(ContentStorage* storage);

    /// Null without a row, or without a catalogue.
    Ref<SceneObject> Template(CustomTemplateType type) const;
    /// A fresh copy under `parent`, or null.
    Ref<SceneObject> Copy(CustomTemplateType type, Transform* parent) const;
    template <class T>
    Ref<T> Copy(CustomTemplateType type, Transform* parent) const {
        const Ref<SceneObject> copy = Copy(type, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// The pool of the template's component `T`; null without such a template.
    template <class T>
    ComponentPool* PoolOf(CustomTemplateType type) {
        Ref<ComponentPool>& pool = pools[type];
        if (!pool.Get()) {
            if (const Ref<SceneObject> original = Template(type)) Bind(pool, original->GetComponent<T>());
        }
        return pool.Get();
    }
    /// A copy out of that pool: active, and without a parent. Null without the template.
    template <class T>
    Ref<T> Pop(CustomTemplateType type) {
        return dynamic_cast<T*>(Pop(PoolOf<T>(type)));
    }
    /// Puts a copy back into the pool that it came out of, while that pool lives; one that this never popped, or whose
    /// pool has gone with the pool manager, stays as it is.
    void Push(CustomTemplateType type, Component* copy);

private:
    static void Bind(Ref<ComponentPool>& pool, Component* original);
    static Component* Pop(ComponentPool* pool);

    Ref<ContentStorage> storage;
    OrderedMap<CustomTemplateType, Ref<ComponentPool>> pools;
};

}  // namespace Inkvale
