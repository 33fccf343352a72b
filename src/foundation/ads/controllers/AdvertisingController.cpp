/*
 * Runs the life of an ad for one module across several ad services. Initialize subscribes to the
 * matching implementor of each service and lists a service once it has started. A full-screen
 * request goes through BeginFullScreenAd, which stores the callback and sets the showing flag; the
 * implementor's later reports of show and hide clear them again. Reports also flow to analytics,
 * to the log and to this controller's own events. The flag, the placement and the stored callback
 * are shared with the derived controllers, which must keep them in step.
 */
#include "foundation/ads/controllers/AdvertisingController.h"

#include "foundation/ads/controllers/AdAnalyticsTracker.h"
#include "foundation/ads/placements/AdAvailabilityParameterType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/diagnostics/NotImplementedException.h"

namespace Inkvale {

namespace {

/// The makers' own promotions are kept out of the figures.
bool IsTracked(const AdReport& report) {
    return report.service->ServiceName() != "crosspromo";
}

/// The format may use {0} service, {1} module, {2} ad, {3} result, {4} error and {5} delay.
void LogReport(std::string_view format, const AdReport& report) {
    CustomDebug::LogFormat(format, report.service->ServiceName(), report.adModule, report.adIdentifier, report.result,
                           report.errorDescription, report.delay);
}

}  // namespace

// Takes at most one implementor from each service, the first that Controls accepts. A service
// without one is passed over.
void AdvertisingController::Initialize(const std::vector<Ref<IAdvertisingService>>& services) {
    for (const Ref<IAdvertisingService>& service : services) {
        const std::vector<Ref<EventAdsImplementor>> modules = service->SupportedAdsModules();
        const auto own = std::ranges::find_if(
            modules, [this](const EventAdsImplementor* implementor) { return Controls(*implementor); });
        if (own == modules.end()) continue;
        // Services join the list in the order in which they start, not the order given. If A and B
        // are passed in and B succeeds first, FindAvailable asks B before A.
        service->OnServiceInitialized.Add(this, [this, service, implementor = *own](General::IInitializable*,
                                                                                    InitializationStatus status) {
            // The subscription stays after a failed start, so a later Success can still add the
            // service.
            if (status != InitializationStatus::Success) return;
            service->OnServiceInitialized.RemoveAll(this);
            // The analyser takes the captured host for possibly null; a handler runs only while its owner lives.
            advertisingServiceInfos.push_back({service, implementor});  // NOLINT(clang-analyzer-core.CallAndMessage)
        });
        // Subscribed without waiting for the start, so reports can arrive from a service that is
        // not yet in the list.
        SubscribeOnServiceEvents(**own);
    }
}

void AdvertisingController::SubscribeOnServiceEvents(EventAdsImplementor& implementor) {
    implementor.OnAdClick.Add(this, &AdvertisingController::AdvertisingService_OnAdClick);
    // The method is virtual, so the call reaches the override in a derived controller.
    implementor.OnAdShow.Add(this, &AdvertisingController::AdvertisingService_OnAdShow);
    implementor.OnAdHide.Add(this, &AdvertisingController::AdvertisingService_OnAdHide);
    implementor.OnAdRespond.Add(this, &AdvertisingController::AdvertisingService_OnAdRespond);
    // Expiry, requests and impression data change nothing in the controller, so they go straight
    // to analytics and the log.
    implementor.OnAdExpire.Add(this, [](const AdReport& report) {
        AdAnalyticsTracker::SendAdExpire(report);
        LogReport("On {0} AdExpire: AdType = {1}; AdId = {2}; Delay = {5}", report);
    });
    implementor.OnAdRequested.Add(this, [](const AdReport& report) {
        AdAnalyticsTracker::SendAdRequested(report);
        LogReport("On {0} AdRequested: AdType = {1}; AdId = {2}", report);
    });
    implementor.OnImpressionDataReceive.Add(this, [](const AdReport& report) {
        AdAnalyticsTracker::SendImpressionDataReceive(report);
        LogReport("On {0} ImpressionDataReceive: AdType = {1}; AdId = {2};", report);
    });
}

// Availability is asked afresh on each call, so two calls in a row may give different
// implementors.
Ref<EventAdsImplementor> AdvertisingController::FindAvailable() const {
    for (const AdvertisingServiceInfo& info : advertisingServiceInfos) {
        if (info.controlledElement->IsAvailable()) return info.controlledElement;
    }
    return nullptr;
}

void AdvertisingController::SendAvailabilityCheck(bool isAvailable, const std::string& placement,
                                                  std::string_view errorDescription) const {
    // The search below ends one before the last element, which needs at least one element to
    // exist.
    if (advertisingServiceInfos.empty()) return;
    // The last element is left out of the search because find_if returns the end of its range when
    // nothing matches, and that end is the last service. With three services of which none has an
    // ad, the third is reported.
    const AdvertisingServiceInfo& info =
        *std::find_if(advertisingServiceInfos.begin(), advertisingServiceInfos.end() - 1,
                      [](const auto& other) { return other.controlledElement->IsAvailable(); });
    AdAnalyticsTracker::SendAdAvailabilityCheck(*info.advertisingService, info.controlledElement->AdModule(),
                                                isAvailable, placement, errorDescription);
}

Ref<EventAdsImplementor> AdvertisingController::BeginFullScreenAd(const std::string& placement, AdCallback callback) {
    const Ref<EventAdsImplementor> implementor = FindAvailable();
    // A request refused because an ad is on show must not change the placement under which that
    // ad's show and clicks are reported.
    if (!isShowing) advertisingPlacement = placement;
    if (isShowing || !implementor) {
        // If an ad is showing and none is available either, the reason given is that an ad is
        // showing.
        SendAvailabilityCheck(
            false, placement,
            isShowing ? AdAvailabilityErrorType::AdIsShowing : AdAvailabilityErrorType::NoAdAvailable);
        callback(AdActionResultType::NotAvailable);
        return nullptr;
    }
    // Callback and flag are set before the caller tells the implementor to show, so a report
    // raised during that very call finds them ready.
    advertisingHideCallback = std::move(callback);
    isShowing = true;
    SendAvailabilityCheck(true, placement, {});
    return implementor;
}

// The callback is answered before the throw, since nothing after it would run.
void AdvertisingController::RefuseToHide(const AdCallback& callback, const std::string& message) {
    isShowing = false;
    callback(AdActionResultType::Error);
    throw NotImplementedException(message);
}

void AdvertisingController::AdvertisingService_OnAdRespond(const AdReport& report) {
    for (AdvertisingServiceInfo& info : advertisingServiceInfos) {
        // A failed load leaves the identifier of the last successful one in place.
        if (report.result == AdActionResultType::Success && info.advertisingService == report.service)
            info.unitId = report.adIdentifier;
    }
    if (IsTracked(report)) AdAnalyticsTracker::SendAdRespond(report);
    LogReport("On {0} AdRespond: AdType = {1}; AdId = {2}; Result = {3}; Error: {4}; Delay = {5}", report);
    OnAdRespond.Raise(report);
}

void AdvertisingController::AdvertisingService_OnAdShow(const AdReport& report) {
    // The copy takes the placement before the error callback runs. That callback may request
    // another ad and so change the field, but listeners still get the placement of this one.
    AdReport shown = report;
    shown.placement = advertisingPlacement;
    if (IsTracked(report)) AdAnalyticsTracker::SendAdShow(report, advertisingPlacement);
    if (report.result == AdActionResultType::Error) {
        // Cleared ahead of the callback, so that the callback itself can ask for another ad.
        isShowing = false;
        advertisingHideCallback.Take()(AdActionResultType::Error);
    }
    LogReport("On {0} AdShow: AdType = {1}; AdId = {2}; Result = {3}; Error: {4}; Delay = {5}", report);
    OnAdShow.Raise(shown);
}

void AdvertisingController::AdvertisingService_OnAdHide(const AdReport& report) {
    // Taken first: a handler of the close may ask for the next ad.
    const AdCallback callback = advertisingHideCallback.Take();
    // Cleared before the listeners and the callback run; otherwise a new request from either would
    // be answered NotAvailable.
    isShowing = false;
    LogReport("On {0} AdHide: AdType = {1}; AdId = {2}; Result = {3}; Error: {4};", report);
    OnAdHide.Raise(report);
    callback(report.result);
}

void AdvertisingController::AdvertisingService_OnAdClick(const AdReport& report) {
    if (IsTracked(report)) AdAnalyticsTracker::SendAdClick(report, advertisingPlacement);
    LogReport("On {0} AdClick: AdType = {1}; AdId = {2};", report);
    OnAdClick.Raise(report);
}

}  // namespace Inkvale
