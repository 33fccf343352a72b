#pragma once

#include "engine/base/Ref.h"
#include "foundation/contracts/IAdvertisingManager.h"

namespace Inkvale {

class IAdvertisingService;

/// What an SDK said of one ad. Each kind of report fills the members that it has.
struct AdReport {
    Ref<IAdvertisingService> service;
    AdModule adModule = AdModule::None;
    std::string adIdentifier;
    AdActionResultType result = AdActionResultType::Success;
    int delay = 0;
    std::string errorDescription;
    std::string impressionJsonData;
    float revenue = 0.0f;
    /// Added to a show by the controller.
    std::string placement;
};

/// Shows the ads of one module through one SDK, and reports what becomes of them.
class EventAdsImplementor : public Object {
public:
    virtual Inkvale::AdModule AdModule() const = 0;
    /// Whether it has an ad to show.
    virtual bool IsAvailable() const = 0;

    void Invoke_OnImpressionDataReceive(std::string impressionJsonData, std::string adIdentifier, float revenue);
    void Invoke_OnAdRequested(std::string adIdentifier);
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType result, std::string errorDescription,
                                    std::string adIdentifier);
    virtual void Invoke_OnAdShow(AdActionResultType result, int delay, std::string errorDescription,
                                 std::string adIdentifier);
    virtual void Invoke_OnAdHide(AdActionResultType result, std::string errorDescription, std::string adIdentifier);
    void Invoke_OnAdClick(std::string adIdentifier);
    void Invoke_OnAdExpire(int delay, std::string adIdentifier);

    Event<const AdReport&> OnImpressionDataReceive;
    Event<const AdReport&> OnAdRequested;
    Event<const AdReport&> OnAdRespond;
    Event<const AdReport&> OnAdShow;
    Event<const AdReport&> OnAdHide;
    Event<const AdReport&> OnAdClick;
    Event<const AdReport&> OnAdExpire;

protected:
    /// The service owns its implementors.
    explicit EventAdsImplementor(IAdvertisingService& advertisingService) : advertisingService(advertisingService) {}

    IAdvertisingService& advertisingService;

private:
    void Raise(const Event<const AdReport&>& event, AdReport report) const;
};

}  // namespace Inkvale
