#pragma once

#include <span>
#include <utility>
#include <vector>

#include "foundation/ioc/ServiceType.h"

namespace Inkvale {

/// A constructor that the container may call. A class whose constructors take services lists them:
///
///     Shop(std::shared_ptr<IWallet> wallet, ServiceList<IOffer> offers);
///     static auto Constructors() { return std::vector{ServiceConstructor::Of<Shop, IWallet, ServiceList<IOffer>>()}; }
struct ServiceConstructor {
    std::vector<ServiceType> parameters;
    ServiceInstance (*invoke)(std::span<const ServiceInstance> arguments) = nullptr;

    template <class T, class... Parameters>
    static ServiceConstructor Of() {
        return {{ServiceType::Of<Parameters>()...}, [](std::span<const ServiceInstance> arguments) {
                    return Invoke<T, Parameters...>(arguments, std::index_sequence_for<Parameters...>());
                }};
    }

    /// Those that T lists; failing that, its default constructor if it has one.
    template <class T>
    static std::vector<ServiceConstructor> AllOf() {
        if constexpr (requires { T::Constructors(); }) {
            return T::Constructors();
        } else if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
            return {Of<T>()};
        } else {
            return {};
        }
    }

private:
    template <class T, class... Parameters, std::size_t... Index>
    static ServiceInstance Invoke(std::span<const ServiceInstance> arguments, std::index_sequence<Index...>) {
        return Make<T>(ServiceRequest<Parameters>::Cast(arguments[Index])...);
    }
};

}  // namespace Inkvale
