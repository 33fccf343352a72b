/*
 * Runs a plan by visiting its step: a lifetime step decides where the instance is kept and
 * resolves the step inside it, and the innermost step makes or hands out the instance. Constructor
 * arguments go back through the engine, which looks them up by type.
 */
#include "foundation/ioc/resolution/CallSiteResolver.h"

#include "foundation/ioc/resolution/ServiceProviderEngine.h"

namespace Inkvale {

ServiceInstance CallSiteResolver::Resolve(const CallSite& callSite) const {
    return std::visit([&](const auto& site) { return Visit(site); }, callSite.step);
}

ServiceInstance CallSiteResolver::Visit(const TransientCallSite& site) const {
    ServiceInstance service = Resolve(*site.callSite);
    // Transients are not cached; with this option off, the scope does not dispose them either.
    if (scope.Engine().ContainerOptions().captureDisposableTransientServices) scope.Capture(service);
    return service;
}

ServiceInstance CallSiteResolver::Visit(const ScopedCallSite& site) const {
    return scope.GetOrCreate(site.cacheKey, [&] { return Resolve(*site.callSite); });
}

ServiceInstance CallSiteResolver::Visit(const SingletonCallSite& site) const {
    // Everything below a singleton is resolved in the root scope, so its scoped dependencies live
    // as long as it does, not just as long as the scope that asked first.
    return CallSiteResolver(scope.Engine().RootScope()).Visit(static_cast<const ScopedCallSite&>(site));
}

ServiceInstance CallSiteResolver::Visit(const ActivatorCallSite& site) const {
    return site.constructorInfo.invoke({});
}

ServiceInstance CallSiteResolver::Visit(const ConstructorCallSite& site) const {
    std::vector<ServiceInstance> arguments;
    arguments.reserve(site.constructorInfo.parameters.size());
    for (const ServiceType& parameter : site.constructorInfo.parameters) {
        arguments.push_back(scope.Engine().Resolve(parameter, scope));
    }
    return site.constructorInfo.invoke(arguments);
}

ServiceInstance CallSiteResolver::Visit(const ConstantCallSite& site) const {
    return site.implementationInstance;
}

ServiceInstance CallSiteResolver::Visit(const FactoryCallSite& site) const {
    return site.implementationFactory(&scope);
}

}  // namespace Inkvale
