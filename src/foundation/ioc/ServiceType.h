#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/ioc/ServiceInstance.h"

namespace Inkvale {

/// Asks for all services bound to T, in the order of their registration.
template <class T>
using ServiceList = std::vector<std::shared_ptr<T>>;

/// The untyped answer to such a request.
class ServiceArray final : public Object {
public:
    std::vector<ServiceInstance> items;
};

/// A type that services are registered under or asked for by.
struct ServiceType {
    std::type_index id;
    bool isCollection = false;

    template <class T>
    static ServiceType Of();

    ServiceType Collection() const { return {id, true}; }
    ServiceType Element() const { return {id, false}; }
    std::string DisplayName() const;

    auto operator<=>(const ServiceType&) const = default;
};

/// How a request for T is put, and how its answer is read. What is not a T reads as null.
template <class T>
struct ServiceRequest {
    static ServiceType Type() { return {typeid(T)}; }
    static std::shared_ptr<T> Cast(const ServiceInstance& answer) { return Share(answer.As<T>()); }
};

template <class T>
struct ServiceRequest<ServiceList<T>> {
    static ServiceType Type() { return {typeid(T), true}; }
    static ServiceList<T> Cast(const ServiceInstance& answer) {
        ServiceList<T> list;
        if (const auto* array = answer.As<ServiceArray>()) {
            for (const ServiceInstance& item : array->items) list.push_back(ServiceRequest<T>::Cast(item));
        }
        return list;
    }
};

template <class T>
ServiceType ServiceType::Of() {
    return ServiceRequest<T>::Type();
}

}  // namespace Inkvale
