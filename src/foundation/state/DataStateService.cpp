/*
 * Creates the one state service on demand and gives the start-up queue the same accessor, so early
 * callers and the queue share one object. Removing a value clears both the preference store and
 * memory.
 */
#include "foundation/state/DataStateService.h"

#include "foundation/services/Services.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

IDataStateService* DataStateService::Instance() {
    if (!Services::GetService<IDataStateService>()) {
        Services::CreateServiceSingleton<IDataStateService, DataStateService>(Make<DataStateService>());
    }
    return Services::GetService<IDataStateService>();
}

InitQueueServiceAttribute DataStateService::InitQueueService() {
    return {.order = -667, .bindTo = ServiceType::Of<IDataStateService>(), .sharedInstance = []() -> ServiceInstance {
                return Instance();
            }};
}

void DataStateService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) {
    // Completion is reported at once, since values are read from the store on first use.
    onCompleteCallback();
}

void DataStateService::Remove(std::string_view path) {
    // Not through CustomPreferenceStore, which would flush.
    Platform::Preferences().DeleteKey(path);
    state.Remove(path);
}

}  // namespace Inkvale
