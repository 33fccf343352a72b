#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "foundation/analytics/pipeline/EventLoggers.h"
#include "foundation/services/InitializationStatus.h"

namespace Inkvale {

struct AppsFlyerSettings;

/// The bridge to the attribution SDK. It must hear of the player's consent before it starts, and starts only once.
class PnAppsFlyerManager {
public:
    static inline Event<InitializationStatus> OnAppsFlyerInit;
    static inline Event<> OnConversionDataReceived;

    static bool IsInitializationStarted();
    static void SetUserConsent(bool hasConsent);
    static void Initialize(const AppsFlyerSettings& settings, const std::string& deviceId);
    static void Initialize(std::optional<bool> isDebug = std::nullopt);

    /// Empty until the SDK has some.
    static const EventParameters& GetConversionData();
    static std::string GetCampaignName();

    static void LogRichEvent(const std::string& name, const std::optional<EventParameters>& parameters = std::nullopt);
    static void LogEvent(const std::string& name, const std::string& value = "");
    static void SetCustomerUserId(const std::string& id);
    static std::string PnAppsFlyerGetAppsFlyerUID();

    /// The callback learns whether the server answered 200.
    static void TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                          Callback<bool> callback = nullptr);
    static void TrackCrossPromoClick(const std::string& appId, const EventParameters& parameters,
                                     Callback<bool> callback = nullptr);
};

}  // namespace Inkvale
