#pragma once

#include "foundation/events/EventAggregator.h"
#include "foundation/ioc/ServiceContainer.h"
#include "framework/host/CommonAppHost.h"
#include "framework/host/IAppHostBuilder.h"

namespace Inkvale::Framework {

/// The standard builder. It shares its parts with the host that it builds.
class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    using IAppHostBuilder::GetPlugin;

    IServiceContainer& GetServiceContainer() override;
    IEventAggregator& GetEventAggregator();
    IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) override;
    /// Throws std::logic_error once the present aggregator has a subscriber.
    IAppHostBuilder& SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);
    IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) override;
    IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& pluginType) const override {
        return parts.plugins->GetPlugin(pluginType);
    }
    std::shared_ptr<IAppHost> Build() override;

private:
    CommonAppHost::Parts parts;
};

}  // namespace Inkvale::Framework
