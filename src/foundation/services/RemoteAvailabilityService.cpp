#include "foundation/services/RemoteAvailabilityService.h"

#include "foundation/contracts/IAbTestService.h"
#include "foundation/contracts/ISystemPopupService.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/Services.h"

namespace Inkvale {

void RemoteAvailabilityService::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                                  ErrorCallback onErrorCallback) {
    const auto abTests = container.GetService<General::IAbTestService>();
    const auto data = abTests ? abTests->GetTestData<RemoteAvailabilityAbTestData>() : nullptr;
    isRefused = data && !data->isApplicationEnabled;
    if (!isRefused) {
        CustomDebug::Log("Application is allowed to run");
        onCompleteCallback();
        return;
    }
    if (const auto popups = Services::SystemPopupService()) {
        popups->ShowPopupWithoutButtons("Error", "Sorry, this game is unavailable in your country");
    }
    CustomDebug::LogError("Application is not allowed to run");
    onErrorCallback(this, InitializationStatus::Failed);
}

}  // namespace Inkvale
