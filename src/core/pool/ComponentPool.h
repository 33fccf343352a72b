#pragma once

#include "core/pool/Pool.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Pools whole scene objects, known by one component of their root.
class ComponentPool final : public Pool<Component> {
public:
    using Pool::Pool;

    /// Whether it is the template or a copy of this pool, idle or out.
    bool CanHandle(const Component* object) const;

    /// A copy that is active and has no parent; its holder places it.
    template <class T = Component>
    Ref<T> Pop() {
        return PopObject().template As<T>();
    }
    void Push(Component* copy);
    /// Destroys one idle copy.
    void RemoveFirst();

private:
    Ref<Component> CreateObject() override;
    void HandlePushedObject(Component* copy) override;
    void HandlePoppedObject(Component* copy) override;
    bool Exists(const Component& copy) const override;
};

}  // namespace Inkvale
