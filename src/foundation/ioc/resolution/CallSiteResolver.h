/*
 * Pairs a plan with the scope it runs in, choosing by overload what each kind of step does.
 */
#pragma once

#include "foundation/ioc/resolution/CallSite.h"

namespace Inkvale {

class ServiceProviderEngineScope;

/// Runs a plan in a scope.
class CallSiteResolver {
public:
    explicit CallSiteResolver(ServiceProviderEngineScope& scope) : scope(scope) {}

    ServiceInstance Resolve(const CallSite& callSite) const;

private:
    ServiceInstance Visit(const TransientCallSite& site) const;
    ServiceInstance Visit(const ScopedCallSite& site) const;
    // An exact match for singletons, so it is preferred to the overload for their base,
    // ScopedCallSite.
    ServiceInstance Visit(const SingletonCallSite& site) const;
    ServiceInstance Visit(const ActivatorCallSite& site) const;
    ServiceInstance Visit(const ConstructorCallSite& site) const;
    ServiceInstance Visit(const ConstantCallSite& site) const;
    ServiceInstance Visit(const FactoryCallSite& site) const;

    // Held by reference, so the scope must outlive the resolver.
    ServiceProviderEngineScope& scope;
};

}  // namespace Inkvale
