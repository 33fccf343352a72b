/*
 * Collects the container, event aggregator, handlers and plugins that a host is built from. The
 * container and the aggregator are created on first use, and each can be replaced until it is in
 * use. Building hands the host the same shared objects, so handlers added through the builder
 * afterwards still reach it.
 */
#include "framework/host/CommonAppHostBuilder.h"

#include "framework/host/CommonAppHostAndroid.h"

namespace Inkvale::Framework {

namespace {

[[noreturn]] void RefuseChange(std::string_view part) {
    throw std::logic_error(
        fmt::format("Failed to change a {0} implementation because current implementation is already in use. To avoid "
                    "this issue you should call Set{0} on top before any other methods of IAppHostBuilder.",
                    part));
}

}  // namespace

IServiceContainer& CommonAppHostBuilder::GetServiceContainer() {
    if (!parts.serviceContainer) parts.serviceContainer = std::make_shared<ServiceContainer>();
    return *parts.serviceContainer;
}

IEventAggregator& CommonAppHostBuilder::GetEventAggregator() {
    if (!parts.eventAggregator) parts.eventAggregator = Make<EventAggregator>();
    return *parts.eventAggregator;
}

IAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<IServiceContainer> container) {
    // A missing container is created here just to be counted.
    if (GetServiceContainer().Count() > IServiceContainer::OwnServiceCount) RefuseChange("ServiceContainer");
    parts.serviceContainer = std::move(container);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator) {
    if (GetEventAggregator().SubscribersCount() > 0) RefuseChange("EventAggregator");
    parts.eventAggregator = std::move(aggregator);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) {
    parts.dispatcher->Add({std::move(handler)});
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    // Added before its set-up, so a second plugin of a type throws without being set up, and the
    // set-up can already find the plugin in the builder.
    parts.plugins->AddPlugin(plugin);
    if (plugin) plugin->Setup(*this);
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // Both calls are made for their effect: the host copies the pointers, so the defaults must
    // exist by now.
    GetServiceContainer();
    GetEventAggregator();
    return CommonAppHost::Create<CommonAppHostAndroid>(parts);
}

}  // namespace Inkvale::Framework
