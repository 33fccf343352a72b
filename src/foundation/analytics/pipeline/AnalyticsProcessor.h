/*
 * Declares the receiver that AnalyticsManager passes its entries to, and that hands out started
 * services by class. InitializeService is the way in for the service queue and keeps its
 * callbacks; Initialize called directly starts the services without reporting to a queue. The map
 * and the typed calls know a service by the TypeName of its concrete class.
 */
#pragma once

#include "engine/base/TypeName.h"
#include "foundation/analytics/pipeline/IAnalyticsService.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/services/ServicesInitializer.h"

namespace Inkvale {

// Has no overload for several types: AnalyticsManager splits those into single calls.
class IAnalyticsProcessor : public ITypedEventLogger, public ITypedUserPropertySetter {};

/// Starts the analytics services, and hands events and properties to those that started.
class AnalyticsProcessor final : public ServicesInitializer, public IAnalyticsProcessor, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {1, ServiceType::Of<IAnalyticsProcessor>()}; }

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    /// The caller keeps the services alive.
    void Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& services);

    /// Null, and an error, unless it has started.
    template <class T>
    T* GetService() const {
        // The key is the exact class, so an interface or a base class as T finds nothing. A null
        // result passes through the cast as null.
        return dynamic_cast<T*>(GetService(TypeName(typeid(T))));
    }

    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;
    void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                   const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(const AnalyticsServiceType& type, const std::string& name, const std::string& value) override;

private:
    static bool IsEventSendingAvailable(const AnalyticsServiceType& type, const std::string& name);

    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServices_OnCollectionChanged(CollectionChange change, General::IInitializable* service) override;
    IAnalyticsService* GetService(const AnalyticsServiceType& type) const;
    void ReportToQueue(InitializationStatus status);

    // Changed only in AvailableServices_OnCollectionChanged; a service that is not in here
    // receives nothing.
    OrderedMap<AnalyticsServiceType, Ref<IAnalyticsService>> availableAnalyticsServices;
    // Set by InitializeService together with the subscription of ReportToQueue, which is what
    // calls them.
    Callback<> onComplete;
    ErrorCallback onError;
};

}  // namespace Inkvale
