#pragma once

#include "core/pool/ComponentPool.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

class PoolManagerComponentTemplate;

/// Owns one pool for each template, made on first demand.
///
///     Ref<Arrow> arrow = PoolManager::Instance()->GetComponentPool(arrowTemplate)->Pop<Arrow>();
///     PoolManager::Instance()->Return(arrow);
class PoolManager final : public SingletonBehaviour<PoolManager> {
public:
    /// Where idle copies wait, far below the playing field.
    static constexpr Vector3 PoolPosition{0.0f, -20000.0f, 0.0f};

    static bool IsDebugging();
    /// Writes only while `isDebuggingMode` is set.
    static void Log(std::string_view message);

    void Fields(FieldVisitor& visit) override;

    /// The pool of a template, or of any copy of it. Null for an unknown object unless `autoCreate` is set.
    ComponentPool* GetComponentPool(Component* object, bool autoCreate = true, int preInstantiateCount = 1);
    /// Pushes a copy that is out, destroys an object that no pool knows, and leaves anything else alone.
    void Return(Component* copy);
    /// In creation order.
    const std::vector<std::shared_ptr<ComponentPool>>& Pools() const { return componentPool; }

    bool isDebuggingMode = false;
    std::vector<std::shared_ptr<PoolManagerComponentTemplate>> components;

private:
    void Start() override;
    void Update() override;
    ComponentPool* CreateComponentPool(Component* original, int count);

    std::vector<std::shared_ptr<ComponentPool>> componentPool;
};

}  // namespace Inkvale
