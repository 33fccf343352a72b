#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/host/CommonAppHost.h"

namespace Inkvale::Framework {

/// Passes the engine's pauses to the host, and its own destruction as the quit.
class CommonAppHostBehaviour final : public Behaviour {
public:
    std::shared_ptr<CommonAppHost> appHost;

private:
    void OnApplicationPause(bool isPaused) override {
        isPaused ? appHost->ProcessAppPause() : appHost->ProcessAppResume();
    }
    void OnDestroy() override { appHost->ProcessAppQuit(); }
};

}  // namespace Inkvale::Framework
