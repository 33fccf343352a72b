/*
 * Turns registrations into plans by recursion. Planning a constructor asks whether each parameter
 * can be supplied, which in turn plans the registration behind that parameter. The recursion
 * shares one chain of the types under way, and meeting a type that is already in it is a cycle.
 * Finished plans are stored in their entities, so this has to run under the engine's lock.
 */
#include "foundation/ioc/resolution/CallSiteFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/collections/ArrayExtension.h"
#include "foundation/ioc/resolution/ServiceProviderEngine.h"

namespace Inkvale {
namespace {

std::string Signature(ServiceType type, const ServiceConstructor& constructor) {
    std::vector<std::string> names;
    names.reserve(constructor.parameters.size());
    for (const ServiceType& parameter : constructor.parameters) names.push_back(parameter.DisplayName());
    return fmt::format("{}({})", type.DisplayName(), fmt::join(names, ", "));
}

// True when `other` asks for nothing that `best` does not take as well; order and repeats do not
// matter.
bool Covers(const ServiceConstructor& best, const ServiceConstructor& other) {
    return std::ranges::all_of(other.parameters,
                               [&](ServiceType type) { return ArrayExtension::Contains(best.parameters, type); });
}

}  // namespace

CallSitePlan CallSiteFactory::GetServiceCallSite(ServiceEntity& entity) {
    // Stored only once complete, so a throw leaves the entity unplanned and the next request tries
    // again. Within a cycle it is still null, which lets the recursion get as far as the check of
    // the chain.
    if (!entity.callSite) entity.callSite = std::make_shared<CallSite>(CreateCallSite(entity.descriptor));
    return entity.callSite;
}

CallSite CallSiteFactory::CreateCallSite(const ServiceDescriptor& descriptor) {
    // A given instance wins over factory, constructors and lifetime. Having no lifetime step, it
    // is neither cached nor captured for disposal.
    if (descriptor.implementationInstance.IsSet()) return {ConstantCallSite{descriptor.implementationInstance}};

    const auto inner = std::make_shared<CallSite>(descriptor.implementationFactory
                                                      ? CallSite{FactoryCallSite{descriptor.implementationFactory}}
                                                      : CreateConstructorCallSite(descriptor));
    switch (descriptor.lifetime) {
        // The cache key is the implementation type, so all abstractions bound to one registration
        // share an instance.
        case ServiceLifetime::Singleton: return {SingletonCallSite{{inner, descriptor.RequiredImplementationType()}}};
        case ServiceLifetime::Scoped: return {ScopedCallSite{inner, descriptor.RequiredImplementationType()}};
        case ServiceLifetime::Transient: return {TransientCallSite{inner}};
    }
    throw std::out_of_range("descriptorLifetime");
}

CallSite CallSiteFactory::CreateConstructorCallSite(const ServiceDescriptor& descriptor) {
    const ServiceType type = descriptor.RequiredImplementationType();
    std::vector<ServiceConstructor> constructors = descriptor.constructors;
    if (constructors.empty()) {
        throw std::logic_error(fmt::format(
            "A suitable constructor for type '{}' could not be located. Ensure the type is concrete and services are "
            "registered for all parameters of a public constructor.",
            type.DisplayName()));
    }
    if (constructors.size() == 1 && constructors.front().parameters.empty())
        return {ActivatorCallSite{constructors.front()}};
    // Most parameters first, while equal counts keep the descriptor's order. The first usable
    // constructor is then the best, and any other usable one must be covered by it: (A, B) beside
    // (A) picks (A, B), but (A, B) beside (C) is ambiguous.
    std::ranges::stable_sort(constructors, std::greater(), [](const auto& each) { return each.parameters.size(); });

    CheckCircularDependency(type);
    chain.push_back(type);
    const ServiceConstructor* best = nullptr;
    for (const ServiceConstructor& constructor : constructors) {
        if (!IsUsable(constructor)) continue;
        if (!best) best = &constructor;
        if (!Covers(*best, constructor)) {
            throw std::logic_error(
                fmt::format("Unable to activate type '{}'. The following constructors are ambiguous:\n{}\n{}",
                            type.DisplayName(), Signature(type, *best), Signature(type, constructor)));
        }
    }
    if (!best) {
        throw std::logic_error(
            fmt::format("No constructor for type '{}' can be instantiated using services from the service container "
                        "and default values.",
                        type.DisplayName()));
    }
    chain.pop_back();
    return {ConstructorCallSite{*best}};
}

void CallSiteFactory::CheckCircularDependency(ServiceType type) const {
    if (!ArrayExtension::Contains(chain, type)) return;
    std::string message =
        fmt::format("A circular dependency was detected for the service of type '{}'.\n", type.DisplayName());
    // The chain starts at the outermost type, which may lie before the cycle: if X needs A, A
    // needs B and B needs A, the message lists X, A, B, A.
    for (const ServiceType& link : chain) message += link.DisplayName() + " ->\n";
    throw std::logic_error(message + type.DisplayName());
}

bool CallSiteFactory::IsUsable(const ServiceConstructor& constructor) {
    // Every parameter is planned even when defaults are allowed, or a cycle would go unnoticed.
    return std::ranges::all_of(constructor.parameters, [&](ServiceType parameter) {
        return CanSatisfy(parameter) || engine.ContainerOptions().allowToInjectDefaults;
    });
}

bool CallSiteFactory::CanSatisfy(ServiceType parameter) {
    // Only the newest registration is planned, as Resolve tries that one too.
    if (const ServiceEntities exact = engine.EntitiesOf(parameter); !exact.empty()) {
        GetServiceCallSite(*exact.back());
        return true;
    }
    if (!parameter.isCollection) return false;
    // A collection without a registration of its own is filled from its elements, so each of them
    // is planned. With no elements it counts as not satisfied.
    const ServiceEntities elements = engine.EntitiesOf(parameter.Element());
    for (const auto& entity : elements) GetServiceCallSite(*entity);
    return !elements.empty();
}

}  // namespace Inkvale
