#pragma once

#include <map>

#include "core/pool/PoolManager.h"
#include "foundation/assets/AssetLink.h"

namespace Inkvale {

/// Pops and pushes copies of the templates in a table, by key.
template <class TKey, class TComponent>
class CommonPoolHelper {
public:
    using AssetTable = std::map<TKey, AssetLink, std::less<>>;

    /// The table stays the caller's, and must outlive the helper.
    explicit CommonPoolHelper(const AssetTable& assets) : assets(assets) {}

    /// An active copy without a parent, or null.
    template <class Lookup>
    Ref<TComponent> PopObject(const Lookup& key) {
        const auto known = pools.find(key);
        ComponentPool* pool = known != pools.end() ? known->second.Get() : CreatePool(TKey(key));
        return pool ? pool->Pop<TComponent>() : nullptr;
    }

    /// Destroys an object that no pool knows.
    void PushObject(TComponent* copy) {
        if (const Ref<PoolManager> manager = PoolManager::Instance()) manager->Return(copy);
    }

private:
    ComponentPool* CreatePool(const TKey& key) {
        const auto found = assets.find(key);
        if (found == assets.end()) return Refuse(fmt::format("Cannot find asset. Name = {}.", key));

        const AssetLink& link = found->second;
        if (!link.GetAsset()) return Refuse(fmt::format("Asset with GUID: {} was not loaded.", link.AssetGUID()));

        const Ref<TComponent> original = link.GetAsset<TComponent>();
        if (!original) return Refuse(fmt::format("Resource doesn't contain TComponent component. Name = {}", key));

        return pools[key] = PoolManager::Instance()->GetComponentPool(original, true, 1);
    }

    static ComponentPool* Refuse(std::string_view reason) {
        PoolManager::Log(reason);
        return nullptr;
    }

    const AssetTable& assets;
    std::map<TKey, Ref<ComponentPool>, std::less<>> pools;
};

}  // namespace Inkvale
