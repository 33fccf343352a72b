/*
 * Keeps registrations in two tables, one by implementation type and one by abstraction, and
 * answers requests from them. A request finds the entities bound to a type, plans them under the
 * engine's lock if they have no plan yet, and runs the plans in the requesting scope with that
 * lock released. Once disposed, the engine refuses to add, remove, resolve or create scopes.
 */
#include "foundation/ioc/resolution/ServiceProviderEngine.h"

#include <fmt/core.h>

#include "foundation/ioc/resolution/CallSiteFactory.h"
#include "foundation/ioc/resolution/CallSiteResolver.h"

namespace Inkvale {

ServiceProviderEngine::ServiceProviderEngine(ServiceContainerOptions options) : options(options), rootScope(Unowned()) {
    for (const ServiceType type : {ServiceType::Of<IServiceProvider>(), ServiceType::Of<IServiceContainer>(),
                                   ServiceType::Of<IServiceScopeFactory>()}) {
        // The engine's own entries hold it weakly, since an owning reference in its tables would
        // keep it alive for good. They count as services, so a new container's Count is 3.
        AddService(
            {.implementationType = type, .bindings = {{type}}, .implementationInstance = ServiceInstance::Weak(*this)});
    }
}

int ServiceProviderEngine::Count() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(implementations.size());
}

void ServiceProviderEngine::AddService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    const ServiceType type = descriptor.RequiredImplementationType();
    const auto entity = std::make_shared<ServiceEntity>(ServiceEntity{descriptor});

    const std::scoped_lock lock(mutex);
    if (implementations.contains(type)) {
        throw std::logic_error(
            fmt::format("Unable to add a new service of type '{}'. The service container already contains a service "
                        "with the same type.",
                        type.DisplayName()));
    }
    // Changed on a copy, so that a binding that is refused leaves none of the others behind.
    auto extended = bindings;
    for (const ServiceBinding& binding : descriptor.bindings) {
        ServiceEntityCollection& bound = extended[binding.type];
        // An exclusive abstraction accepts no second service, and one that already has services
        // can't become exclusive. An entry that operator[] has just added goes away with the copy
        // when either check throws.
        if (bound.options == Options::Exclusive) {
            throw std::logic_error(
                fmt::format("Unable to make a binding between a service of type '{}' and a service abstraction of type "
                            "'{}' because "
                            "the abstraction is already reserved by another service and marked as exclusive.",
                            type.DisplayName(), binding.type.DisplayName()));
        }
        if (binding.options == Options::Exclusive && !bound.entities.empty()) {
            throw std::logic_error(fmt::format(
                "Unable to make an exclusive binding between a service of type '{}' and a service abstraction of type "
                "'{}' because the abstraction is already reserved by other services.",
                type.DisplayName(), binding.type.DisplayName()));
        }
        bound.entities.push_back(entity);
        bound.options = binding.options;
    }
    bindings = std::move(extended);
    implementations.emplace(type, entity);
}

bool ServiceProviderEngine::RemoveService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    if (!descriptor.implementationType) return false;
    const std::scoped_lock lock(mutex);
    const auto found = implementations.find(*descriptor.implementationType);
    // The same type is not enough: the descriptor must equal the registered one, so its bindings
    // are those that AddService entered.
    if (found == implementations.end() || found->second->descriptor != descriptor) return false;

    for (const ServiceBinding& binding : descriptor.bindings) {
        ServiceEntities& entities = bindings[binding.type].entities;
        std::erase(entities, found->second);
        // Dropping the emptied entry also drops its options, so an abstraction that was exclusive
        // can be bound again.
        if (entities.empty()) bindings.erase(binding.type);
    }
    implementations.erase(found);
    return true;
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return std::make_shared<ServiceProviderEngineScope>(Share(this));
}

void ServiceProviderEngine::Dispose() {
    // Set before the root scope is disposed, so a service that asks the engine for another during
    // its own disposal gets an ObjectDisposedException.
    isDisposed = true;
    rootScope.Dispose();
}

ServiceEntities ServiceProviderEngine::EntitiesOf(ServiceType abstraction) const {
    const std::scoped_lock lock(mutex);
    const auto found = bindings.find(abstraction);
    // A copy, so the caller can go through it without the lock while registrations change.
    return found == bindings.end() ? ServiceEntities() : found->second.entities;
}

ServiceInstance ServiceProviderEngine::Resolve(ServiceType type, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    if (const ServiceEntities exact = EntitiesOf(type); !exact.empty()) {
        // The newest registration wins. If it yields null, a collection request still falls
        // through to the elements, and any other request returns null below.
        if (ServiceInstance service = Produce(*exact.back(), scope)) return service;
    }
    const ServiceEntities elements = type.isCollection ? EntitiesOf(type.Element()) : ServiceEntities();
    if (elements.empty()) return nullptr;
    const auto array = Make<ServiceArray>();
    for (const auto& entity : elements) array->items.push_back(Produce(*entity, scope));
    return array;
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (isDisposed) throw ObjectDisposedException("IServiceContainer");
}

ServiceInstance ServiceProviderEngine::Produce(ServiceEntity& entity, ServiceProviderEngineScope& scope) {
    std::unique_lock lock(mutex);
    const CallSitePlan plan = CallSiteFactory(*this).GetServiceCallSite(entity);
    // Released before the plan runs. Otherwise a thread holding this lock could wait for a scope's
    // lock while another, creating a service under that scope's lock, waits for this one. The
    // local pointer keeps the plan alive if the service is removed meanwhile.
    lock.unlock();
    return CallSiteResolver(scope).Resolve(*plan);
}

}  // namespace Inkvale
