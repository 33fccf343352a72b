#pragma once

#include "engine/base/Future.h"
#include "framework/host/AppHostLayer.h"

namespace Inkvale::Framework {

class IAppHost;
class IAppHostBuilder;

/// Start-up work that the host configures and runs before the app is launched.
class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;

    /// Must not change while the plugin is in a hub.
    virtual AppHostLayer Layer() const = 0;
    virtual void Setup(IAppHostBuilder& appHostBuilder) = 0;
    virtual Future<> ConfigureAsync(IAppHost& appHost) = 0;
    virtual Future<> RunAsync(IAppHost& appHost) = 0;
};

}  // namespace Inkvale::Framework
