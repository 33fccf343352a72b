#pragma once

#include "engine/base/ClassWide.h"
#include "framework/host/AppHost.h"
#include "framework/storage/IStorageService.h"

namespace Inkvale::Framework {

/// A model that finds or makes its own source through the active host. `T` is the deriving class.
template <class T>
class DataModelSingleton : public DataModel {
public:
    static std::shared_ptr<T> Instance() {
        Ref<T>& instance = ClassWide<Slot>().instance;
        if (instance && instance->IsHeld() && instance->host == AppHost::Instance().get()) return Share(instance.Get());

        IStorageService& service = AppHost::StorageService();
        auto source = service.DataSources().GetDataSource<T>();
        if (!source) {
            source = service.GetDataSourceFactory().CreateDefaultDataSource(ModelType::Of<T>());
            service.DataSources().Add(source);
        }
        source->Load();
        instance = source->template Model<T>();
        instance->host = AppHost::Instance();
        return Share(instance.Get());
    }

    /// After a failed save the source stays in the hub, so that the next pause tries again.
    void Close() override {
        if (!IsHeld()) return;
        const Ref<IAppHost> owner = host;
        DataModel::Close();
        // A host that has gone took its hub with it.
        if (!IsHeld() && owner) owner->StorageService().DataSources().Remove(*dataSource);
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    /// Only this host saves the model.
    Ref<IAppHost> host;
};

}  // namespace Inkvale::Framework
