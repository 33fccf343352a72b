#pragma once

#include "foundation/ads/services/EventAdsImplementor.h"
#include "foundation/ads/services/IAdvertisingService.h"

namespace Inkvale {

/// Shows the ads of one module through the first SDK that has one, and answers whoever asked for it.
class AdvertisingController : public Object {
public:
    struct AdvertisingServiceInfo {
        Ref<IAdvertisingService> advertisingService;
        Ref<EventAdsImplementor> controlledElement;
        /// Of the last ad that loaded.
        std::string unitId;
    };

    /// A service can be chosen once it has started with Success.
    void Initialize(const std::vector<Ref<IAdvertisingService>>& services);

    /// From the request until the ad has closed or failed.
    bool IsShowing() const { return isShowing; }
    bool HasAvailableService() const { return FindAvailable() != nullptr; }
    const std::vector<AdvertisingServiceInfo>& ServiceInfos() const { return advertisingServiceInfos; }
    /// In the name of the service that has an ad, or else of the last one. Without services nothing is sent.
    void SendAvailabilityCheck(bool isAvailable, const std::string& placement, std::string_view errorDescription) const;

    Event<const AdReport&> OnAdRespond;
    Event<const AdReport&> OnAdShow;
    Event<const AdReport&> OnAdHide;
    Event<const AdReport&> OnAdClick;
    /// Of the present or the last request.
    std::string advertisingPlacement = "EMPTY_PLACEMENT";

protected:
    virtual bool Controls(const EventAdsImplementor& implementor) const = 0;
    virtual void AdvertisingService_OnAdShow(const AdReport& report);

    Ref<EventAdsImplementor> FindAvailable() const;
    /// Gives the implementor that is to show the ad, or answers NotAvailable and gives null.
    Ref<EventAdsImplementor> BeginFullScreenAd(const std::string& placement, AdCallback callback);
    [[noreturn]] void RefuseToHide(const AdCallback& callback, const std::string& message);

    AdCallback advertisingHideCallback;
    bool isShowing = false;

private:
    void SubscribeOnServiceEvents(EventAdsImplementor& implementor);
    void AdvertisingService_OnAdRespond(const AdReport& report);
    void AdvertisingService_OnAdHide(const AdReport& report);
    void AdvertisingService_OnAdClick(const AdReport& report);

    std::vector<AdvertisingServiceInfo> advertisingServiceInfos;
};

/// The controller of the implementors of one class.
template <class Implementor>
class AdvertisingControllerOf : public AdvertisingController {
    bool Controls(const EventAdsImplementor& implementor) const final {
        return dynamic_cast<const Implementor*>(&implementor) != nullptr;
    }
};

}  // namespace Inkvale
