#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace AssetSingletonDetail {
std::string FileNameOf(const std::type_info& type);
void WarnOfDefaults(const std::type_info& type);
}  // namespace AssetSingletonDetail

/// The base of a settings asset T that exists once: the file under content/settings that is named as T is registered.
template <class T>
class AssetSingleton : public Asset {
public:
    static std::string FileName() { return AssetSingletonDetail::FileNameOf(typeid(T)); }

    /// Never null: without the file, a T with its declared defaults stands in.
    static T* Instance() {
        Cache& cache = ClassWide<Cache>();
        if (!DoesInstanceExist()) {
            AssetSingletonDetail::WarnOfDefaults(typeid(T));
            cache.standIn = Make<T>();
            cache.cachedInstance = cache.standIn;
        }
        return cache.cachedInstance;
    }

    static bool DoesInstanceExist() {
        Ref<T>& instance = ClassWide<Cache>().cachedInstance;
        if (!instance) instance = Assets::FindSettings<T>(FileName());
        return instance != nullptr;
    }

private:
    struct Cache {
        Ref<T> cachedInstance;
        std::shared_ptr<T> standIn;
    };
};

}  // namespace Inkvale
