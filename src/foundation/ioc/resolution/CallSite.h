#pragma once

#include <variant>

#include "foundation/ioc/ServiceDescriptor.h"

namespace Inkvale {

enum class CallSiteKind {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6
};

struct CallSite;
using CallSitePlan = std::shared_ptr<const CallSite>;

struct TransientCallSite {
    CallSitePlan callSite;
};

struct ScopedCallSite {
    CallSitePlan callSite;
    ServiceType cacheKey;
};

struct SingletonCallSite : ScopedCallSite {};

struct ActivatorCallSite {
    ServiceConstructor constructorInfo;
};

struct ConstructorCallSite {
    ServiceConstructor constructorInfo;
};

struct ConstantCallSite {
    ServiceInstance implementationInstance;
};

struct FactoryCallSite {
    ServiceFactory implementationFactory;
};

/// One step of the plan by which a registration's service is obtained: a lifetime around a way to make it.
struct CallSite {
    /// In the order of CallSiteKind.
    std::variant<TransientCallSite, ScopedCallSite, SingletonCallSite, ActivatorCallSite, ConstructorCallSite,
                 ConstantCallSite, FactoryCallSite>
        step;

    CallSiteKind Kind() const { return static_cast<CallSiteKind>(step.index()); }
};

/// A registration as the container keeps it. Its plan is built when first needed.
struct ServiceEntity {
    ServiceDescriptor descriptor;
    CallSitePlan callSite;
};

using ServiceEntities = std::vector<std::shared_ptr<ServiceEntity>>;

}  // namespace Inkvale
