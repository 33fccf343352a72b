/*
 * Keeps references to the components of each class and visits the enabled ones. Dead entries stay
 * as empty references, which a visit skips, until an addition finds the storage full and sweeps
 * them out.
 */
#pragma once

#include <vector>

#include "engine/base/ClassWide.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// Every existing component of one class, oldest first. Its constructor calls `Add`; nothing need be removed.
template <class T>
class InstanceList {
public:
    static void Add(T* instance) {
        std::vector<Ref<T>>& instances = ClassWide<InstanceList>().instances;
        // Sweeping waits for full storage so that most additions stay cheap: with 8 full slots and
        // 6 survivors, 12 are reserved, and the next sweep is at least 6 additions away.
        if (instances.size() == instances.capacity()) {
            DropDead();
            instances.reserve(instances.size() * 2);
        }
        instances.push_back(instance);
    }

    template <class Visit>
    static void ForEachEnabled(Visit visit) {
        for (T* instance : ClassWide<InstanceList>().instances) {
            if (instance && instance->IsActiveAndEnabled()) visit(*instance);
        }
    }

private:
    static void DropDead() {
        std::erase_if(ClassWide<InstanceList>().instances, [](const Ref<T>& instance) { return !instance; });
    }

    std::vector<Ref<T>> instances;
};

}  // namespace Inkvale
