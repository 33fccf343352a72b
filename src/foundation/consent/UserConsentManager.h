#pragma once

#include "engine/base/Future.h"
#include "engine/base/Ref.h"
#include "platform/sdks/IConsentSdk.h"

namespace Inkvale {

class GDPRWindowController;
class NetworkStatusProvider;
class UserConsentLocalization;
class UserConsentSettings;

/// Asks a new player to accept the terms, runs the consent SDK's form ("CMP") where the law wants one, and stores both
/// answers. Main thread only.
class UserConsentManager final : public Object {
public:
    static constexpr std::string_view GDPRSettingsFileName = "UserConsentSettings";
    static constexpr std::string_view GDPRLocalizationFileName = "UserConsentLocalization";

    /// Throws while its settings are missing.
    static UserConsentManager* Instance();
    static UserConsentManager* InstanceIfExist();

    UserConsentManager();

    /// The flow at start-up. It calls back once, and waits for the player without limit.
    void HandleGdpr(Callback<> onConfirmed) { RunFlow(std::move(onConfirmed)).Forget(); }
    bool HasUserConsent() const { return hasUserConsent; }
    void RemoveGDPRConsent() { StoreConsent(false); }
    /// The last popup, until it is accepted.
    Ref<GDPRWindowController> Popup() const { return popup; }
    bool IsWaitingForPlayer() const { return popup != nullptr || isFormShown; }

    /// Shows the notice again; accepting it stores nothing.
    void ShowGdprFromSettings(Callback<> callback = nullptr) { ShowGdprScreen(std::move(callback), true); }
    void ShowGdprWithoutConsentWithLanguage(std::string_view languageIso);
    /// Calls back with false when offline or on an error, and not at all when there is no form to show.
    void ShowCMPFromSettings(Callback<bool> wasShownSuccessfullyCallback) {
        RunPrivacyOptions(std::move(wasShownSuccessfullyCallback)).Forget();
    }

    bool NeedShowCMPButton() const;
    bool IsCMPEnabled() const;
    Future<bool> IsCMPEnabledAndHasInternet();
    bool NeedShowCmp() const { return IsCMPEnabled() && CMPStatusIsRequired(); }

private:
    static bool CMPStatusIsRequired();

    Future<> RunFlow(Callback<> onConfirmed);
    Future<> CMP();
    Future<> RunPrivacyOptions(Callback<bool> callback);
    Future<bool> HasInternet();
    /// An answer for the SDK that notes an error, and tells `outcome` whether there was none.
    IConsentSdk::Answer AnswerInto(Promise<bool> outcome);
    void ShowGdprScreen(Callback<> onConfirmed, bool ignoreConsent);
    void StoreConsent(bool hasConsent);

    std::shared_ptr<NetworkStatusProvider> networkStatusProvider;
    Ref<UserConsentSettings> settings;
    Ref<UserConsentLocalization> localization;
    Ref<GDPRWindowController> popup;
    bool hasUserConsent = false;
    /// These two are as the store had them at construction.
    bool noAnsweredBefore = false;
    bool cmpWas = false;
    bool cmpHadError = false;
    bool isFormShown = false;
};

}  // namespace Inkvale
