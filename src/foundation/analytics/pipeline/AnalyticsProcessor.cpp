/*
 * Brings the analytics services up and routes events and properties to them. A start runs from
 * InitializeService through the device id request to the base class, and
 * AvailableServices_OnCollectionChanged keeps the map that decides who receives anything. Sending
 * to all goes through the typed overload, so blocking is checked for each service separately. The
 * final status returns to the queue through ReportToQueue.
 */
#include "foundation/analytics/pipeline/AnalyticsProcessor.h"

#include "foundation/analytics/CommonGameAnalyticsTracker.h"
#include "foundation/analytics/pipeline/AnalyticsManagerSettings.h"
#include "foundation/contracts/IEventsSamplingService.h"
#include "foundation/device/DeviceInfo.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/Services.h"

namespace Inkvale {

void AnalyticsProcessor::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    const Ref<IAnalyticsManagerSettings> settings = container.GetService<IAnalyticsManagerSettings>();
    if (!settings) return onErrorCallback(this, InitializationStatus::Failed);
    // The callbacks and the subscription are in place before Initialize, as the result may arrive
    // within that call.
    onComplete = std::move(onCompleteCallback);
    onError = std::move(onErrorCallback);
    OnInitialized.Add(this, &AnalyticsProcessor::ReportToQueue);
    Initialize(settings->Services);
}

void AnalyticsProcessor::Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& services) {
    // The list is captured by copy, since the id may arrive after the caller's vector is gone.
    const auto start = [this, services](const std::string& deviceId) {
        Implementors implementors;
        for (const auto& service : services) {
            // Given before the start, so that FirebaseAnalyticsServiceImplementor already has an
            // id when its modules are ready.
            service->SetDeviceId(deviceId);
            implementors.emplace_back(service.get());
        }
        // Qualified, because the Initialize of this class hides the inherited one.
        ServicesInitializer::Initialize(implementors);
    };
    DeviceInfo::RequestDeviceId({this, start});
}

void AnalyticsProcessor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    for (const auto& [type, service] : availableAnalyticsServices) SendEvent(type, eventName, parameters);
}

void AnalyticsProcessor::SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                                   const EventParameters& parameters) {
    // Blocking is checked first, so a blocked name is dropped without a message even when the
    // service is missing.
    if (!IsEventSendingAvailable(type, eventName)) return;
    if (const auto service = availableAnalyticsServices.GetOr(type)) return service->SendEvent(eventName, parameters);
    CustomDebug::LogErrorFormat("Can't send event to service with type {0}. Service is not available", type);
}

void AnalyticsProcessor::SetUserProperty(const std::string& name, const std::string& value) {
    for (const auto& [type, service] : availableAnalyticsServices) SetUserProperty(type, name, value);
}

void AnalyticsProcessor::SetUserProperty(const AnalyticsServiceType& type, const std::string& name,
                                         const std::string& value) {
    if (!IsEventSendingAvailable(type, name)) return;
    if (const auto service = availableAnalyticsServices.GetOr(type)) return service->SetUserProperty(name, value);
    CustomDebug::LogErrorFormat("Can't set property in service with type {0}. Service is not available", type);
}

// True unless the sampling service exists, has blocking enabled for this service and lists the
// name. Property names are checked against the same list as events. If it holds only "level_up",
// that name counts 1 and is refused, while "level_down" counts 0 and passes.
bool AnalyticsProcessor::IsEventSendingAvailable(const AnalyticsServiceType& type, const std::string& name) {
    const Ref<IEventsSamplingService> sampling = Services::EventsSamplingService();
    return !sampling || !sampling->IsBlockingEventsEnabledForModule(type) ||
           std::ranges::count(sampling->FindBlockedEventsListForModule(type), name) == 0;
}

// Ignores the status, so the tracker is initialized after a failure too.
void AnalyticsProcessor::AfterInitializationCallback(InitializationStatus) {
    CommonGameAnalyticsTracker::Initialize();
}

void AnalyticsProcessor::AvailableServices_OnCollectionChanged(CollectionChange change,
                                                               General::IInitializable* service) {
    // The dereferenced pointer gives the concrete class, the same name that senders and GetService
    // use as the key.
    const AnalyticsServiceType type = TypeName(typeid(*service));
    if (change == CollectionChange::Add) {
        availableAnalyticsServices[type] = dynamic_cast<IAnalyticsService*>(service);
    } else {
        availableAnalyticsServices.Erase(type);
    }
}

IAnalyticsService* AnalyticsProcessor::GetService(const AnalyticsServiceType& type) const {
    const Ref<IAnalyticsService> service = availableAnalyticsServices.GetOr(type);
    if (!service) CustomDebug::LogErrorFormat("Service with type {0} is empty", type);
    return service;
}

// Unsubscribes first, so that a later start does not call the same callbacks again. A Warning goes
// to the error callback, like Failed.
void AnalyticsProcessor::ReportToQueue(InitializationStatus status) {
    OnInitialized.Remove(this, &AnalyticsProcessor::ReportToQueue);
    status == InitializationStatus::Warning || status == InitializationStatus::Failed ? onError(this, status)
                                                                                      : onComplete();
}

}  // namespace Inkvale
