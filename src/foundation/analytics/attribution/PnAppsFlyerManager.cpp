/*
 * Drives the AppsFlyer SDK through static calls to its Java side, and sends cross-promotion
 * impressions and clicks as plain GET requests of its own. Consent has to be given first, then
 * Initialize starts the SDK, whose callbacks come back as the two static events. Whether it has
 * started, whether consent was given and the conversion data are shared state for the whole class.
 */
#include "foundation/analytics/attribution/PnAppsFlyerManager.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "foundation/analytics/attribution/PnAppsFlyerSettings.h"
#include "foundation/device/DeviceInfo.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/http/WebTransfer.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "platform/sdks/IOutboundRequests.h"

namespace Inkvale {

namespace {

using Native = PnAndroidJavaSingletone<PnAppsFlyerManager>;

constexpr auto SingleValueKey = "af_param_1";

// The started flag is never cleared, so a start that the SDK reports as failed can't be repeated
// in the same run.
struct State {
    bool isInitializationStarted = false;
    bool isConsentSpecified = false;
    EventParameters conversionData;
};

// The number from the Java side must match the values of InitializationStatus. Listeners hear each
// outcome; success is just not logged.
void OnTrackingStarted(int number, const std::string& error) {
    const auto status = static_cast<InitializationStatus>(number);
    if (status == InitializationStatus::None) {
        CustomDebug::LogErrorFormat("AppsFlyer initialization status {0}. Something went wrong.", EnumName(status));
    } else if (status == InitializationStatus::Failed) {
        CustomDebug::LogError("AppsFlyer initialization fail " + error);
    } else if (status == InitializationStatus::Warning) {
        CustomDebug::LogWarning("AppsFlyer initialization warning " + error);
    }
    PnAppsFlyerManager::OnAppsFlyerInit.Raise(status);
}

std::string TrackingUrl(const std::string& endpoint, const std::string& appId, const EventParameters& parameters) {
    std::string url = endpoint + "/" + WebTransfer::Escape(appId);
    // Becomes '&' after its first use: parameters a=1 and b=2 give "endpoint/app?a=1&b=2", and an
    // empty set leaves no '?' at all.
    char separator = '?';
    for (const auto& [key, value] : parameters)
        url += std::exchange(separator, '&') + WebTransfer::Escape(key) + "=" + WebTransfer::Escape(value);
    return url;
}

void Track(std::string url, Callback<bool> callback) {
    const Future<int> status = Platform::Requests().Send("GET", std::move(url), {});
    status.Then([status, callback] {
        // The order matters: Get is reached only once the request is known to have neither faulted
        // nor been canceled. Any status but 200 gives false, other successful ones included.
        callback(!status.IsFaulted() && !status.IsCanceled() && status.Get() == HttpResponseCode::Ok);
    });
}

}  // namespace

bool PnAppsFlyerManager::IsInitializationStarted() {
    return ClassWide<State>().isInitializationStarted;
}

void PnAppsFlyerManager::SetUserConsent(bool hasConsent) {
    CustomDebug::LogFormat("[AppsFlyer] Requested set user consent to {0}", hasConsent);
    Native::CallStatic("PnAppsFlyerSetUserConsent", {hasConsent});
    // Records that the player was asked, not the answer: a refusal also allows Initialize to go
    // on.
    ClassWide<State>().isConsentSpecified = true;
    CustomDebug::LogFormat("[AppsFlyer] Set user consent to {0}", hasConsent);
}

void PnAppsFlyerManager::Initialize(const AppsFlyerSettings& settings, const std::string& deviceId) {
    State& state = ClassWide<State>();
    // A repeated call ends here without raising OnAppsFlyerInit, so a listener added for it hears
    // nothing from this call.
    if (state.isInitializationStarted) return;
    if (!state.isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        // The started flag is still false here, so Initialize can be called again after
        // SetUserConsent.
        return OnAppsFlyerInit.Raise(InitializationStatus::Failed);
    }
    // Set before the SDK is called, so a second call is turned away even while the first still
    // awaits its callback.
    state.isInitializationStarted = true;
    const Callback<int, std::string> onStarted = [](int status, const std::string& error) {
        OnTrackingStarted(status, error);
    };
    // The text is ignored; listeners fetch the data with GetConversionData.
    const Callback<std::string> onConversionData = [](const std::string&) { OnConversionDataReceived.Raise(); };
    Native::CallStatic("PnAppsFlyerInit", {settings.DeveloperKey, deviceId, settings.IsDebugEnabled,
                                           PnAndroidJavaCallback::ProxyCallback(onStarted),
                                           PnAndroidJavaCallback::ProxyCallback(onConversionData)});
}

// The start waits for the device id, and the settings are read only when it arrives. Consent is
// checked at that moment too, not at this call.
void PnAppsFlyerManager::Initialize(std::optional<bool> isDebug) {
    DeviceInfo::RequestDeviceId(
        [isDebug](const std::string& id) { Initialize(PnAppsFlyerSettings::GetAppsFlyerSettings(isDebug), id); });
}

const EventParameters& PnAppsFlyerManager::GetConversionData() {
    EventParameters& data = ClassWide<State>().conversionData;
    // Once filled, the data is kept for the rest of the run. While it is empty, each call asks the
    // SDK again, and after unreadable JSON it stays empty so that the next call retries.
    if (!data.empty()) return data;
    try {
        const auto text = Native::CallStatic<std::string>("PnAppsFlyerGetConversionData");
        if (!text.empty()) data = FromJson<EventParameters>(Json::Parse(text));
    } catch (const JsonError& error) {
        CustomDebug::LogFormat("AppsFlyer: can't deserialize conversion data.\n{0}", error.what());
    }
    return data;
}

// Status "Non-organic" with campaign "spring" gives "spring"; any other status, or an empty
// campaign, gives the fixed name.
std::string PnAppsFlyerManager::GetCampaignName() {
    const EventParameters& data = GetConversionData();
    const std::string campaign = data.GetOr("campaign");
    return data.GetOr("af_status") == "Non-organic" && !campaign.empty() ? campaign : "CommonxPromo";
}

void PnAppsFlyerManager::LogRichEvent(const std::string& name, const std::optional<EventParameters>& parameters) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // Without a set, one parameter with an empty value is sent instead. A set that is given but
    // empty goes out as such, with count 0.
    for (const auto& [key, value] : parameters.value_or(EventParameters{{SingleValueKey, ""}})) {
        keys.push_back(key);
        values.push_back(value);
    }
    // The Java side gets two parallel lists, so the key and value of a parameter must stay at the
    // same index.
    Native::CallStatic("PnAppsFlyerLogRichEvent", {name, static_cast<std::int32_t>(keys.size()), keys, values});
}

// The value travels under the same key that LogRichEvent uses for a missing set.
void PnAppsFlyerManager::LogEvent(const std::string& name, const std::string& value) {
    LogRichEvent(name, EventParameters{{SingleValueKey, value}});
}

void PnAppsFlyerManager::SetCustomerUserId(const std::string& id) {
    Native::CallStatic("PnAppsFlyerSetCustomerUserId", {id});
}

std::string PnAppsFlyerManager::PnAppsFlyerGetAppsFlyerUID() {
    return Native::CallStatic<std::string>("PnAppsFlyerGetUserID");
}

void PnAppsFlyerManager::TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                                   Callback<bool> callback) {
    Track(TrackingUrl(PnAppsFlyerSettings::Instance()->impressionEndpoint, appId, parameters), std::move(callback));
}

void PnAppsFlyerManager::TrackCrossPromoClick(const std::string& appId, const EventParameters& parameters,
                                              Callback<bool> callback) {
    Track(TrackingUrl(PnAppsFlyerSettings::Instance()->clickEndpoint, appId, parameters), std::move(callback));
}

}  // namespace Inkvale
