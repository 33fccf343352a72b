/*
 * Runs the start of the mediation SDK as a service of the init queue, and separately shows a
 * notice of its own. InitializeService goes through PnMaxManager; on success the consent is handed
 * to the receivers, and completion follows after a pause. The notice is a second path: ShowGdpr
 * opens the canvas and stores a callback, and the apply button leads to ApplyGdpr, which closes it
 * and calls back. Applying the notice records that it was shown and does not change the consent
 * given to the receivers.
 */
#include "foundation/ads/mediation/MaxPrivacyManager.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/ads/mediation/ConsentReceivers.h"
#include "foundation/ads/mediation/PnMaxManager.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "foundation/assets/ContentLink.h"
#include "foundation/consent/UserConsentManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

constexpr std::string_view PrivacyShownKey = "was_max_privacy_shown";
constexpr float SecondsAfterConsent = 2;

}  // namespace

void MaxPrivacyManager::SetUserConsent(bool hasConsent) {
    for (const std::string& name : PnMaxSettings::Instance()->consentApiClassesNamesIncludingAssemblies) {
        // A name without a receiver is skipped here; PnMaxSettings::CheckContent is what rejects
        // it.
        if (const auto receive = ConsentReceivers::Find(name)) receive(hasConsent);
    }
}

bool MaxPrivacyManager::WasPrivacyPopupsShown() {
    return CustomPreferenceStore::GetBool(PrivacyShownKey);
}

void MaxPrivacyManager::OpenPrivacy() {
    ContentLink::Open(PnMaxSettings::Instance()->PrivacyUrl);
}

void MaxPrivacyManager::OpenTerms() {
    ContentLink::Open(PnMaxSettings::Instance()->TermsUrl);
}

void MaxPrivacyManager::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("canvas", canvas);
    visit("eventSystem", eventSystem);
    visit("applyButton", applyButton);
    visit("privacyButton", privacyButton);
    visit("termsButton", termsButton);
}

void MaxPrivacyManager::GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) {
    callback(true, PnMaxSettings::Instance()->TermsUrl);
}

void MaxPrivacyManager::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                          ErrorCallback onErrorCallback) {
    const auto onStarted = [this, onCompleteCallback, onErrorCallback](bool isStarted) {
        // After a failure no receiver is told anything, and only the error callback runs.
        if (!isStarted) return onErrorCallback(this, InitializationStatus::Failed);
        // PnMaxManager has stored the player's answer in the SDK before it reports true, so it can
        // be read back here.
        SetUserConsent(Platform::Mediation().HasUserConsent());
        // The receivers are told before the two seconds begin, so whatever waits for completion
        // runs after them.
        Scheduler::Instance()->CallMethodWithDelay(this, onCompleteCallback, SecondsAfterConsent);
    };
    PnMaxManager::Initialize(this, {this, onStarted});
}

bool MaxPrivacyManager::IsWaitingForPlayer() const {
    const UserConsentManager* consent = UserConsentManager::InstanceIfExist();
    // Without a consent manager there is no question open, which counts as not waiting.
    return consent != nullptr && consent->IsWaitingForPlayer();
}

void MaxPrivacyManager::ShowGdpr(Callback<> callback) {
    gdprCallback = std::move(callback);
    canvas->SetActive(true);
    // The own event system is only for scenes without a current one, so that a second is not
    // switched on beside it.
    if (!EventSystem::Current()) eventSystem->SetActive(true);
}

void MaxPrivacyManager::ApplyGdpr() {
    CustomPreferenceStore::SetBool(PrivacyShownKey, true);
    canvas->SetActive(false);
    eventSystem->SetActive(false);
    // Called last, so that the callback finds the notice closed and WasPrivacyPopupsShown already
    // true.
    gdprCallback();
}

void MaxPrivacyManager::Awake() {
    applyButton->OnClick.Add(this, &MaxPrivacyManager::ApplyGdpr);
    privacyButton->OnClick.Add(&MaxPrivacyManager::OpenPrivacy);
    termsButton->OnClick.Add(&MaxPrivacyManager::OpenTerms);
}

}  // namespace Inkvale
