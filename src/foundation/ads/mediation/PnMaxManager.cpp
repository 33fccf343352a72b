/*
 * Configures and starts the mediation SDK, then has the consent flow answered before it reports
 * success. The callback waits in a class-wide PendingStart, because the SDK's event can come after
 * Initialize has returned. From there control passes through Sdk_OnInitialized and HandleGdpr to
 * Consent_OnConfirmed, which writes the answer into the SDK and only then calls back.
 */
#include "foundation/ads/mediation/PnMaxManager.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "foundation/ads/mediation/MaxPrivacyManager.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "foundation/consent/UserConsentManager.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

class PendingStart final : public Object {
public:
    void Sdk_OnInitialized() { UserConsentManager::Instance()->HandleGdpr({this, &PendingStart::Consent_OnConfirmed}); }

    Callback<bool> OnCompleteCallback;
    Ref<MaxPrivacyManager> PrivacyManager;

private:
    void Consent_OnConfirmed() {
        Platform::Mediation().SetHasUserConsent(UserConsentManager::Instance()->HasUserConsent());
        Platform::Mediation().SetIsAgeRestrictedUser(false);
        // The member is emptied before the call, so the callback runs once, and a new Initialize
        // made from inside it can store its own callback without losing it.
        std::exchange(OnCompleteCallback, nullptr)(true);
    }
};

}  // namespace

void PnMaxManager::Initialize(MaxPrivacyManager* privacyManager, Callback<bool> onComplete) {
    // Both early failures answer within the call and leave a start that is still waiting
    // untouched.
    if (!PnMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] Need PnMaxSettings asset to init Max");
        return onComplete(false);
    }
    const std::string& sdkKey = PnMaxSettings::Instance()->SdkKey;
    if (sdkKey.empty()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in PnMaxSettings");
        return onComplete(false);
    }

    PendingStart& start = ClassWide<PendingStart>();
    start.OnCompleteCallback = std::move(onComplete);
    start.PrivacyManager = privacyManager;

    IMediationSdk& sdk = Platform::Mediation();
    // The subscription and the stored callback come before InitializeSdk, so that the event finds
    // them however soon it is raised.
    sdk.OnSdkInitialized.AddOnce(&start, &PendingStart::Sdk_OnInitialized);
    sdk.SetVerboseLogging(BuildInfo::IsDebugBuild());
    sdk.SetCreativeDebuggerEnabled(CustomDebug::Enable());
    sdk.SetSdkKey(sdkKey);
    sdk.SetIsAgeRestrictedUser(false);
    sdk.InitializeSdk();
}

void PnMaxManager::ShowMediationDebugger() {
    Platform::Mediation().ShowMediationDebugger();
}

}  // namespace Inkvale
