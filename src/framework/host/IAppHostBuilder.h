#pragma once

#include "framework/host/IAppHost.h"
#include "framework/host/IAppHostPlugin.h"

namespace Inkvale::Framework {

/// Assembles a host. Null handlers and plugins are ignored.
class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    virtual IServiceContainer& GetServiceContainer() = 0;
    /// Throws std::logic_error once a service is registered in the present container.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) = 0;
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    virtual std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& pluginType) const = 0;
    virtual std::shared_ptr<IAppHost> Build() = 0;

    template <class T>
    std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }

    /// A failed start is only logged.
    Future<> BuildAndRunAsync(std::shared_ptr<IAppLifecycleHandler> handler = nullptr);
};

/// Logs how the operation ended, and itself never fails.
Future<> ApplyEngineExceptionLogger(const Future<>& operation);

}  // namespace Inkvale::Framework
