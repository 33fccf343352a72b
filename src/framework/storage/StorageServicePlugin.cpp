/*
 * Registers the storage service in ConfigureAsync, which must come before RunAsync fetches that
 * service, hooks it to the app's lifecycle and runs it.
 */
#include "framework/storage/StorageServicePlugin.h"

#include "framework/storage/StorageServiceAndroid.h"

namespace Inkvale::Framework {

Future<> StorageServicePlugin::ConfigureAsync(IAppHost& appHost) {
    appHost.GetServiceContainer().AddSingletonService<StorageServiceAndroid, IStorageService>(
        ServiceBindingOptions::Exclusive);
    return Future<>::Completed();
}

Future<> StorageServicePlugin::RunAsync(IAppHost& appHost) {
    constexpr int HandlerOrder = -1000;
    // Throws std::bad_cast when the host's service does not derive from StorageServiceBase.
    auto& service = dynamic_cast<StorageServiceBase&>(appHost.StorageService());
    appHost.GetAppLifecycleDispatcher().Add({Share(&service), Layer(), HandlerOrder});
    return service.RunAsync(config);
}

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(std::make_shared<StorageServicePlugin>());
}

IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action) {
    const auto plugin = builder.GetPlugin<StorageServicePlugin>();
    if (!plugin) throw std::logic_error("The builder does not hold the storage plugin.");
    // The service copies this configuration in RunAsync, so a factory swapped in after that does
    // not reach it.
    action(plugin->Config());
    return builder;
}

}  // namespace Inkvale::Framework
