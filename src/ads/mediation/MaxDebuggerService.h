/*
 * Creates a persistent object carrying the component that listens for the debug panel's request.
 * The service keeps no reference to it.
 */
#pragma once

#include "ads/mediation/MaxDebuggerEnabler.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {

/// Puts the MaxDebuggerEnabler into the scene.
class MaxDebuggerService final : public Object, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {0}; }

    void InitializeService(IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) override {
        CreatePersistentObject("MaxDebuggerEnabler")->AddComponent<MaxDebuggerEnabler>();
        // Reported within the same call, once the component is in place; the error callback is
        // never used.
        onCompleteCallback();
    }
};

}  // namespace Inkvale
