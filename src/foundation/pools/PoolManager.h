#pragma once

#include <map>

#include "foundation/pools/Pool.h"

namespace Inkvale::General {

/// The framework's named pools, and the two anchors under which their objects hang. The game has a pool of its own.
class PoolManager {
public:
    static PoolManager* Instance();
    PoolManager();

    /// The default pool.
    General::Pool& Pool() { return MakePool("Pool"); }
    /// The pool of that name, made if need be. It stays until ClearPool empties it.
    General::Pool& MakePool(const std::string& poolName);
    General::Pool* GetPool(const std::string& poolName);

    void ClearGroup(const std::string& poolName, const Object* original, bool clearWorkList = false);
    void ClearPoolGroup(const std::string& poolName, const SceneObject* original, bool clearWorkList = false) {
        ClearGroup(poolName, original, clearWorkList);
    }
    void ClearPool(const std::string& poolName, bool clearWorkList = false);

    Transform* WorkAnchor() const { return workAnchor; }
    /// Inactive, and so is all that is parked under it.
    Transform* IdleAnchor() const { return idleAnchor; }

private:
    std::map<std::string, General::Pool> pools;
    Ref<Transform> workAnchor;
    Ref<Transform> idleAnchor;
};

}  // namespace Inkvale::General
