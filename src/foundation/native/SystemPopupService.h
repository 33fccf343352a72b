/*
 * Wraps the static popup manager in an object, so that code can depend on the ISystemPopupService
 * interface instead of on the manager. InitQueueService describes its place in the start-up queue,
 * and InitializeService does the starting, which must come before the popup calls.
 */
#pragma once

#include "foundation/contracts/ISystemPopupService.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

/// Starts PnSystemPopupManager in the queue, and offers it as a framework service.
class SystemPopupService final : public Object, public ISystemPopupService, public IInitializableService {
public:
    // The service type named here is the interface, not this class.
    static InitQueueServiceAttribute InitQueueService() { return {-300, ServiceType::Of<ISystemPopupService>()}; }

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    void ShowPopupWithoutButtons(const Text& title, const Text& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle, Callback<> callback) override;
    void ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                 const Text& secondButtonTitle, Callback<> firstButtonCallback,
                                 Callback<> secondButtonCallback, bool isVerticalLayout,
                                 bool isSecondButtonBold) override;
};

}  // namespace Inkvale
