/*
 * Runs the start-up consent flow as coroutines: the popup for a player without a stored answer,
 * then the SDK's form if it is enabled, wanted by the SDK's status and the device is online, and
 * at last the caller's callback. SDK answers arrive as callbacks, which AnswerInto turns into
 * promises that the coroutines await. The constructor loads settings and texts and reads the
 * stored answers, and the flow later relies on that snapshot to decide about the popup.
 */
#include "foundation/consent/UserConsentManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"
#include "foundation/consent/ConsentLog.h"
#include "foundation/consent/NetworkStatusProvider.h"
#include "foundation/consent/SettingsCMPMainThreadCallbackDispatcher.h"
#include "foundation/consent/UserConsentSettings.h"
#include "foundation/consent/popup/GDPRWindowController.h"
#include "foundation/consent/texts/UserConsentLocalization.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

namespace {

// Holds 1 for consent and -1 after its removal; without the key the player has never answered.
constexpr std::string_view ConsentKey = IPrivacyManager::StoredConsentKey;
// A mark whose presence alone counts; its number is not read here.
constexpr std::string_view CmpWasKey = "cmpwas";
constexpr struct {
    int major, minor, build;
} ManagerVersion{4, 1, 6};

struct State {
    std::shared_ptr<UserConsentManager> instance;
};

void Store(std::string_view key, int value) {
    Platform::Preferences().SetInt(key, value);
    Platform::Preferences().Flush();
}

// Obtained is included, so a player who has already answered the form can still reopen it from the
// settings.
bool DoesFormApply() {
    const ConsentStatus status = Platform::Consent().Status();
    return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

}  // namespace

UserConsentManager* UserConsentManager::Instance() {
    auto& instance = ClassWide<State>().instance;
    // If the constructor throws, the pointer stays empty and the next call tries again.
    if (!instance) instance = Make<UserConsentManager>();
    return instance.get();
}

UserConsentManager* UserConsentManager::InstanceIfExist() {
    return ClassWide<State>().instance.get();
}

UserConsentManager::UserConsentManager() : networkStatusProvider(Make<NetworkStatusProvider>()) {
    ConsentLog::Info("CMP flow is enabled in settings.");
    settings = Assets::FindSettings<UserConsentSettings>(GDPRSettingsFileName);
    if (!settings)
        throw std::runtime_error(
            fmt::format("{}Can't find User Consent Settings under Resources folder!", ConsentLog::Prefix));

    PreferenceStore& store = Platform::Preferences();
    // Needs the settings, and has to come before cmpWas is read below, so that a form that is
    // disabled or not yet due leaves no mark behind.
    if (!IsCMPEnabled()) store.DeleteKey(CmpWasKey);
    localization = &Assets::Require<UserConsentLocalization>(Assets::SettingsPath(GDPRLocalizationFileName));
    localization->DetectLanguage();
    noAnsweredBefore = !store.HasKey(ConsentKey);
    cmpWas = store.HasKey(CmpWasKey);
    ConsentLog::Info(fmt::format("{}.{} version initialized!\nGDPR answer was received: {}.", ManagerVersion.major,
                                 ManagerVersion.minor, noAnsweredBefore ? "False" : "True"));
}

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(std::string_view languageIso) {
    // The language goes first because the popup's texts are fetched while it is being created.
    localization->SetLanguage(languageIso);
    ShowGdprFromSettings();
}

bool UserConsentManager::NeedShowCMPButton() const {
    // A mark from an earlier session is enough by itself, even after an error. Otherwise the form
    // must be enabled, free of errors and applicable to this player.
    return cmpWas || (IsCMPEnabled() && !cmpHadError && DoesFormApply());
}

bool UserConsentManager::IsCMPEnabled() const {
    if (settings->IgnoreCmpDate()) ConsentLog::Info("Settings: CMP date is ignored!");
    // The date itself already counts. Ignoring the date does not override isCmpEnabled.
    return settings->isCmpEnabled && (settings->IgnoreCmpDate() || DateTime::Now() >= settings->CMPDate());
}

Future<bool> UserConsentManager::IsCMPEnabledAndHasInternet() {
    // While the form is disabled, no network request is made.
    co_return IsCMPEnabled() && co_await HasInternet();
}

bool UserConsentManager::CMPStatusIsRequired() {
    const ConsentStatus status = Platform::Consent().Status();
    ConsentLog::Info(fmt::format("CMP consent status = {}", EnumName(status)));
    // CMP() asks this before it updates the SDK's information, so Unknown has to pass or the
    // update would never be requested.
    return status == ConsentStatus::Required || status == ConsentStatus::Unknown;
}

Future<> UserConsentManager::RunFlow(Callback<> onConfirmed) {
    // A removed consent is stored as -1 and reads as false here, yet it counts as an answer, so
    // the next start does not show the popup for it.
    hasUserConsent = Platform::Preferences().GetInt(ConsentKey) > 0;
    if (noAnsweredBefore) {
        // Turns the click into something to await; TrySetResult tolerates a second click.
        const Promise<> accepted;
        ShowGdprScreen([accepted] { accepted.TrySetResult(); }, false);
        co_await accepted.GetFuture();
    }
    co_await CMP();
    // An SDK error does not block this: AnswerInto reports it as false and CMP() returns normally.
    onConfirmed();
}

Future<> UserConsentManager::CMP() {
    // The status is tested first, so a player who needs no form causes no request.
    if (!NeedShowCmp() || !co_await HasInternet()) co_return;

    cmpHadError = false;
    const Promise<bool> updated;
    Platform::Consent().UpdateConsentInformation(UserConsentSettings::IsUnderAgeOfConsent, AnswerInto(updated));
    // The form is requested only after an update without error.
    if (co_await updated.GetFuture()) {
        const Promise<bool> dismissed;
        // Makes IsWaitingForPlayer true until the form has been answered or has failed.
        isFormShown = true;
        Platform::Consent().LoadAndShowConsentFormIfRequired(AnswerInto(dismissed));
        co_await dismissed.GetFuture();
        isFormShown = false;
    }
    // Depends on the status alone, so the mark is also stored when the form failed. The cmpWas
    // field keeps its old value until the next construction.
    if (DoesFormApply()) Store(CmpWasKey, 1);
}

Future<> UserConsentManager::RunPrivacyOptions(Callback<bool> callback) {
    if (!IsCMPEnabled()) co_return;
    // Holds the callback until Signal, then calls it from LateUpdate rather than from inside the
    // SDK's answer.
    const auto dispatcher =
        SceneObject::Create("CmpSettingsMainThreadDispatcher")->AddComponent<SettingsCMPMainThreadCallbackDispatcher>();
    dispatcher->SetCallback(std::move(callback));

    bool wasShown = false;
    if (co_await HasInternet()) {
        if (Platform::Consent().Status() == ConsentStatus::NotRequired) {
            ConsentLog::Info("Settings: CMP does not required!");
            // Removed without Signal, so the callback is dropped. The object may have been
            // destroyed during the await, hence the test here and before Signal.
            if (dispatcher) Destroy(dispatcher->sceneObject);
            co_return;
        }
        const Promise<bool> dismissed;
        Platform::Consent().ShowPrivacyOptionsForm(AnswerInto(dismissed));
        wasShown = co_await dismissed.GetFuture();
    }
    if (dispatcher) dispatcher->Signal(wasShown);
}

Future<bool> UserConsentManager::HasInternet() {
    co_return co_await networkStatusProvider->CheckConnection() == InternetConnectionStatus::Connected;
}

IConsentSdk::Answer UserConsentManager::AnswerInto(Promise<bool> outcome) {
    const auto answer = [this, outcome = std::move(outcome)](const std::optional<FormError>& error) {
        if (error) {
            ConsentLog::Error(fmt::format("CMP flow error! Code {}. Message: {}", error->code, error->message));
            // Set before the promise is fulfilled, as the waiting coroutine may resume inside that
            // call and read it.
            cmpHadError = true;
        }
        outcome.TrySetResult(!error);
    };
    return {this, answer};
}

void UserConsentManager::ShowGdprScreen(Callback<> onConfirmed, bool ignoreConsent) {
    const Ref<SceneObject> object = Instantiate(settings->popupTemplate);
    const auto accept = [this, object, ignoreConsent] {
        if (!ignoreConsent) StoreConsent(true);
        Destroy(object);
    };
    // Accepting destroys the object, after which this reference compares equal to null;
    // IsWaitingForPlayer relies on that.
    popup = object->GetComponent<GDPRWindowController>();
    popup->Initialize({this, accept}, {.headerText = localization->GetGDPRHeaderLocalized(),
                                       .mainText = localization->GetGDPRDescriptionLocalized(settings->companyName),
                                       .termsButton = localization->GetGDPRTermsButtonTextLocalized(),
                                       .privacyButton = localization->GetGDPRPrivacyButtonTextLocalized(),
                                       .linkTerms = settings->termsLink,
                                       .linkPrivacy = settings->privacyLink,
                                       .accept = localization->GetAcceptText(),
                                       .pageWhere = localization->GetPageWhereText(),
                                       .isHindi = localization->GetIsHindi(),
                                       .goesOverflow = localization->IsOverflowRequired(),
                                       .isThai = localization->GetIsThai(),
                                       .companyName = settings->companyName,
                                       .companyLogo = settings->companyLogo,
                                       .sharkLogo = settings->sharkLogo});
    // Registered after the accept handler, which Initialize has already added to the same button.
    if (onConfirmed) popup->AddOnClickListener(std::move(onConfirmed));
}

void UserConsentManager::StoreConsent(bool hasConsent) {
    Store(ConsentKey, hasConsent ? 1 : -1);
    hasUserConsent = hasConsent;
}

}  // namespace Inkvale
