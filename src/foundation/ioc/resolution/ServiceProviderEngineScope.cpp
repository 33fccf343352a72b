/*
 * Resolves through the engine with itself as the scope, keeps one instance per key, and on
 * disposal disposes what it captured. The lock is recursive, since creating a service may resolve
 * its dependencies in the same scope.
 */
#include "foundation/ioc/resolution/ServiceProviderEngineScope.h"

#include "foundation/ioc/resolution/ServiceProviderEngine.h"

namespace Inkvale {

ServiceInstance ServiceProviderEngineScope::GetService(ServiceType type) {
    if (isDisposed) throw ObjectDisposedException("IServiceProvider");
    return engine->Resolve(type, *this);
}

void ServiceProviderEngineScope::Dispose() {
    const std::scoped_lock lock(mutex);
    if (isDisposed.exchange(true)) return;
    // Moved out first, so a Capture during the loop can't disturb the iteration. The newest goes
    // first: a dependency made for a service is captured before it and so is disposed after it.
    const auto captured = std::exchange(disposables, {});
    for (auto each = captured.rbegin(); each != captured.rend(); ++each) {
        if (auto* disposable = each->As<IDisposable>()) disposable->Dispose();
    }
    resolvedServices.clear();
}

ServiceInstance ServiceProviderEngineScope::GetOrCreate(ServiceType key,
                                                        const std::function<ServiceInstance()>& create) {
    const std::scoped_lock lock(mutex);
    if (const auto found = resolvedServices.find(key); found != resolvedServices.end()) return found->second;
    ServiceInstance service = create();
    Capture(service);
    return resolvedServices[key] = service;
}

void ServiceProviderEngineScope::Capture(const ServiceInstance& service) {
    if (!service.As<IDisposable>()) return;
    const std::scoped_lock lock(mutex);
    disposables.push_back(service);
}

}  // namespace Inkvale
