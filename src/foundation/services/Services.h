#pragma once

#include <optional>

#include "engine/base/ClassWide.h"
#include "foundation/ioc/IServiceContainer.h"

namespace Inkvale {

class IAdvertisingManager;
class IAdvertisingManagerSettings;
class IAnalyticsManager;
class IAnalyticsManagerSettings;
class IAnalyticsProcessor;
class IAtTrackingManager;
class IEventsSamplingService;
class INotificationManager;
class IPrivacyManager;
class ISoundManager;
class IStatisticsManager;
class ISystemPopupService;
namespace General {
class IAbTestService;
}

/// The registry of the framework's services; the game's own are in GameServices. Main thread only.
/// Include the interface of the service that you ask for.
class Services {
public:
    static IServiceContainer& Container();

    /// Null when none is registered.
    template <class T>
    static Ref<T> GetService() {
        return Container().GetService<T>();
    }

    template <class T>
    static Ref<T> GetRequiredService() {
        return Container().GetRequiredService<T>();
    }

    /// Each is null until such a service is registered, and from then on the first one found. They are templates only
    /// so that this header needs none of the interfaces.
    // clang-format off
    template <class T = IAdvertisingManager> static Ref<T> AdvertisingManager() { return Cached<T>(); }
    template <class T = ISoundManager> static Ref<T> SoundManager() { return Cached<T>(); }
    template <class T = General::IAbTestService> static Ref<T> AbTestService() { return Cached<T>(); }
    template <class T = IAdvertisingManagerSettings> static Ref<T> AdvertisingManagerSettings() { return Cached<T>(); }
    template <class T = IStatisticsManager> static Ref<T> StatisticsManager() { return Cached<T>(); }
    template <class T = IAtTrackingManager> static Ref<T> AtTrackingManager() { return Cached<T>(); }
    template <class T = IAnalyticsManager> static Ref<T> AnalyticsManager() { return Cached<T>(); }
    template <class T = IAnalyticsProcessor> static Ref<T> AnalyticsProcessor() { return Cached<T>(); }
    template <class T = IAnalyticsManagerSettings> static Ref<T> AnalyticsManagerSettings() { return Cached<T>(); }
    template <class T = INotificationManager> static Ref<T> NotificationManager() { return Cached<T>(); }
    template <class T = IPrivacyManager> static Ref<T> PrivacyManager() { return Cached<T>(); }
    template <class T = ISystemPopupService> static Ref<T> SystemPopupService() { return Cached<T>(); }
    template <class T = IEventsSamplingService> static Ref<T> EventsSamplingService() { return Cached<T>(); }
    // clang-format on

    template <class TInterface, class TService>
    static ServiceFluentDescriptor<TService> CreateService() {
        return Container().CreateService<TService>().template BindTo<TInterface>();
    }

    /// None when the instance is no TService.
    template <class TInterface, class TService>
    static std::optional<ServiceFluentDescriptor<TService>> CreateService(const ServiceInstance& instance) {
        if (!instance.As<TService>()) return std::nullopt;
        return CreateService<TInterface, TService>().SetImplementationInstance(instance);
    }

    template <class TInterface, class TService>
    static void CreateServiceScoped() {
        CreateService<TInterface, TService>().AsScoped();
    }

    template <class TInterface, class TService>
    static void CreateServiceSingleton() {
        CreateService<TInterface, TService>().AsSingleton();
    }

    /// An instance that is no TService registers nothing.
    template <class TInterface, class TService>
    static void CreateServiceSingleton(const ServiceInstance& instance) {
        if (auto builder = CreateService<TInterface, TService>(instance)) builder->AsSingleton();
    }

    template <class T>
    static EngineFluentDescriptor<T> CreateEngineService() {
        return Container().CreateEngineService<T>();
    }

    template <class TInterface, class TService>
    static EngineFluentDescriptor<TService> CreateEngineService(TService* instance) {
        return CreateEngineService<TService>()
            .template BindTo<TInterface>()
            .SetInstantiateOnDemand(false)
            .SetImplementationInstance(instance)
            .SetUseInstance();
    }

private:
    template <class T>
    static Ref<T> Cached() {
        struct Cache {
            Ref<T> service;
        };
        Ref<T>& service = ClassWide<Cache>().service;
        if (!service) service = GetService<T>();
        return service;
    }
};

}  // namespace Inkvale
