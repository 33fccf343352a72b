#pragma once

#include "foundation/ioc/resolution/CallSite.h"

namespace Inkvale {

class ServiceProviderEngine;

/// Builds the plan of one registration and of all it depends on, making no instance. It chooses constructors and
/// finds cycles.
class CallSiteFactory {
public:
    explicit CallSiteFactory(const ServiceProviderEngine& engine) : engine(engine) {}

    CallSitePlan GetServiceCallSite(ServiceEntity& entity);

private:
    CallSite CreateCallSite(const ServiceDescriptor& descriptor);
    CallSite CreateConstructorCallSite(const ServiceDescriptor& descriptor);
    void CheckCircularDependency(ServiceType type) const;
    bool IsUsable(const ServiceConstructor& constructor);
    bool CanSatisfy(ServiceType parameter);

    const ServiceProviderEngine& engine;
    /// The types whose constructors are being looked at, outermost first.
    std::vector<ServiceType> chain;
};

}  // namespace Inkvale
