#include "foundation/ioc/IServiceProvider.h"

#include <fmt/core.h>

namespace Inkvale {

ServiceInstance IServiceProvider::GetRequiredService(ServiceType type) {
    ServiceInstance service = GetService(type);
    if (!service) ThrowMissing(type);
    return service;
}

ServiceList<Object> IServiceProvider::GetServices(ServiceType type) {
    return ServiceRequest<ServiceList<Object>>::Cast(GetService(type.Collection()));
}

ServiceList<Object> IServiceProvider::GetRequiredServices(ServiceType type) {
    ServiceList<Object> services = GetServices(type);
    if (services.empty()) ThrowMissing(type);
    return services;
}

void IServiceProvider::ThrowMissing(ServiceType type) {
    throw std::logic_error(fmt::format("There is no service of type '{}'.", type.DisplayName()));
}

}  // namespace Inkvale
