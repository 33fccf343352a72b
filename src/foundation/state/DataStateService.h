#pragma once

#include "foundation/services/IInitializableService.h"
#include "foundation/state/IDataStateService.h"

namespace Inkvale {

/// The one IDataStateService.
class DataStateService final : public Object, public IDataStateService, public IInitializableService {
public:
    /// Never null: it registers one if the start-up queue has not.
    static IDataStateService* Instance();
    static InitQueueServiceAttribute InitQueueService();

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Remove(std::string_view path) override;

private:
    DataState& State() override { return state; }

    DataState state;
};

}  // namespace Inkvale
