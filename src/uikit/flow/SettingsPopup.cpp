/*
 * Runs a settings popup with vibration, music and sound switches, a privacy button and a close
 * button. Awake draws the switches from the stored values, Initialize decides whether the privacy
 * part shows, and OnEnable and OnDisable hook and unhook the clicks. A click on a switch goes
 * through its setter, which redraws the switch, hands the value to the services and lastly
 * dispatches a notice. The statistics and sound managers are looked up on first use and kept.
 */
#include "uikit/flow/SettingsPopup.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/assets/ContentLink.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/services/Services.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "uikit/flow/KitNotices.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/managers/UiManager.h"
#include "uikit/popups/IPopupMessageSettings.h"

namespace Inkvale::UiKit {

bool PopupSettingsSettings::IsPrivacyPolicyAvailable() const {
    const Ref<IPrivacyManager> privacy = Services::PrivacyManager();
    return privacy && privacy->IsPrivacyButtonAvailable();
}

void SettingsPopupBase::ButtonWithRoot::Fields(FieldVisitor& visit) {
    visit("button", button);
    visit("root", root);
}

void SettingsPopupBase::ButtonWithRoot::Check() const {
    // Compares presence only: both null passes, exactly one null throws. The three IfSet methods
    // call this first, so a half-filled pair already fails in Initialize, through SetActiveIfSet.
    if (static_cast<bool>(button) != static_cast<bool>(root))
        throw std::logic_error("Set or unset both button and root");
}

void SettingsPopupBase::ButtonWithRoot::AddListenerIfSet(Object* owner, void (SettingsPopupBase::*listener)()) const {
    Check();
    if (!button) return;
    // The cast has no run-time check, so the owner must really be a SettingsPopupBase.
    auto* popup = static_cast<SettingsPopupBase*>(owner);
    // Removing first keeps a repeated call from subscribing twice, which would run the listener
    // twice for one click.
    button->OnClick.Remove(popup, listener);
    button->OnClick.Add(popup, listener);
}

void SettingsPopupBase::ButtonWithRoot::RemoveListenerIfSet(Object* owner,
                                                            void (SettingsPopupBase::*listener)()) const {
    Check();
    if (button) button->OnClick.Remove(static_cast<SettingsPopupBase*>(owner), listener);
}

void SettingsPopupBase::ButtonWithRoot::SetActiveIfSet(bool isActive) const {
    Check();
    if (root) root->SetActive(isActive);
}

void SettingsPopupBase::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("closeButton", closeButton);
    visit("optionalButtonsRoot", optionalButtonsRoot);
    visit("privacyButton", privacyButton);
    visit("vibrationButton", vibrationButton);
    visit("enabledVibrationObject", enabledVibrationObject);
    visit("disabledVibrationObject", disabledVibrationObject);
    visit("musicButton", musicButton);
    visit("enabledMusicObject", enabledMusicObject);
    visit("disabledMusicObject", disabledMusicObject);
    visit("soundButton", soundButton);
    visit("enabledSoundObject", enabledSoundObject);
    visit("disabledSoundObject", disabledSoundObject);
}

void SettingsPopupBase::CheckContent() {
    UiPopup::CheckContent();
    // OnEnable and OnDisable dereference these four without a test, so they must be present. The
    // privacy pair, the optional root and the on and off objects may be absent, because their uses
    // check for null.
    if (!closeButton || !vibrationButton || !musicButton || !soundButton)
        throw ContentError("the settings popup needs its close button and its three switches");
}

void SettingsPopupBase::Awake() {
    // In place of the item's own, whose animator keeps its state while inactive: this one's does not. A canvas
    // draws only through a camera, so the kit's camera is still given.
    if (const Ref<UiKit::UiManager> kit = UiKit::UiManager::Instance()) SetUiCamera(kit->UiCamera());
    // Draws directly with ShowSwitch rather than through the setters, which would write the values
    // back and dispatch change notices just for opening the popup.
    ShowSwitch(enabledVibrationObject, disabledVibrationObject, IsVibrationEnabled());
    ShowSwitch(enabledMusicObject, disabledMusicObject, IsMusicEnabled());
    ShowSwitch(enabledSoundObject, disabledSoundObject, IsSoundEnabled());
}

void SettingsPopupBase::Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    // The cast yields null both for null settings and for settings of another kind. The next test
    // tells them apart: null is accepted, another kind throws.
    const auto* popup = dynamic_cast<const IPopupSettingsSettings*>(settings);
    if (settings != nullptr && popup == nullptr)
        throw std::invalid_argument("The settings popup needs an IPopupSettingsSettings");
    popupSettings = Share(popup);
    // Without settings the privacy part is shown. With a PopupSettingsSettings and no privacy
    // manager, the call answers false and the part is hidden.
    const bool isPrivacyShown = !popupSettings || popupSettings->IsPrivacyPolicyAvailable();
    privacyButton.SetActiveIfSet(isPrivacyShown);
    if (optionalButtonsRoot) optionalButtonsRoot->SetActive(isPrivacyShown);
}

void SettingsPopupBase::OnEnable() {
    UiPopup::OnEnable();
    closeButton->OnClick.AddOnce(this, &SettingsPopupBase::CloseButton_OnClick);
    privacyButton.AddListenerIfSet(this, &SettingsPopupBase::PrivacyButton_OnClick);
    vibrationButton->OnClick.AddOnce(this, &SettingsPopupBase::VibrationButton_OnClick);
    musicButton->OnClick.AddOnce(this, &SettingsPopupBase::MusicButton_OnClick);
    soundButton->OnClick.AddOnce(this, &SettingsPopupBase::SoundButton_OnClick);
}

// Mirrors OnEnable. A listener added there needs its removal here too, or it stays subscribed
// while the popup is disabled.
void SettingsPopupBase::OnDisable() {
    UiPopup::OnDisable();
    closeButton->OnClick.Remove(this, &SettingsPopupBase::CloseButton_OnClick);
    privacyButton.RemoveListenerIfSet(this, &SettingsPopupBase::PrivacyButton_OnClick);
    vibrationButton->OnClick.Remove(this, &SettingsPopupBase::VibrationButton_OnClick);
    musicButton->OnClick.Remove(this, &SettingsPopupBase::MusicButton_OnClick);
    soundButton->OnClick.Remove(this, &SettingsPopupBase::SoundButton_OnClick);
}

IStatisticsManager* SettingsPopupBase::StatisticsService() {
    // A lookup that finds nothing is not remembered, so the next call tries again and a manager
    // registered later is still picked up.
    if (!statisticsService) statisticsService = Services::StatisticsManager();
    return statisticsService;
}

ISoundManager* SettingsPopupBase::SoundManager() {
    if (!soundManager) soundManager = Services::SoundManager();
    return soundManager;
}

bool SettingsPopupBase::IsVibrationEnabled() {
    IStatisticsManager* statistics = StatisticsService();
    return statistics == nullptr || statistics->IsVibrationEnabled();
}

bool SettingsPopupBase::IsMusicEnabled() {
    // A missing manager counts as music being on, the same default as for the other two switches.
    IStatisticsManager* statistics = StatisticsService();
    return statistics == nullptr || statistics->IsMusicEnabled();
}

bool SettingsPopupBase::IsSoundEnabled() {
    IStatisticsManager* statistics = StatisticsService();
    return statistics == nullptr || statistics->IsSoundEnabled();
}

void SettingsPopupBase::SetIsVibrationEnabled(bool value) {
    ShowSwitch(enabledVibrationObject, disabledVibrationObject, value);
    if (IStatisticsManager* statistics = StatisticsService()) statistics->SetVibrationEnabled(value);
    // The notice goes out last, after the value has been handed to the statistics manager, so a
    // listener does not run ahead of that write.
    EventDispatcher::Dispatch(VibrationValueChanged{{}, value});
}

void SettingsPopupBase::SetIsMusicEnabled(bool value) {
    ShowSwitch(enabledMusicObject, disabledMusicObject, value);
    if (IStatisticsManager* statistics = StatisticsService()) statistics->SetMusicEnabled(value);
    // The sound manager is told separately from the statistics manager, which is the one
    // IsMusicEnabled reads back. Either may be absent without stopping the other or the notice.
    if (ISoundManager* sound = SoundManager()) sound->SetIsMusicEnabled(value);
    EventDispatcher::Dispatch(MusicValueChanged{{}, value});
}

void SettingsPopupBase::SetIsSoundEnabled(bool value) {
    ShowSwitch(enabledSoundObject, disabledSoundObject, value);
    if (IStatisticsManager* statistics = StatisticsService()) statistics->SetSoundEnabled(value);
    if (ISoundManager* sound = SoundManager()) sound->SetIsSoundEnabled(value);
    EventDispatcher::Dispatch(SoundValueChanged{{}, value});
}

// Activates one object and deactivates the other: for true, the enabled one shows and the disabled
// one hides. Either may be null, so a switch can do with a single picture or none.
void SettingsPopupBase::ShowSwitch(SceneObject* enabled, SceneObject* disabled, bool isOn) {
    if (enabled != nullptr) enabled->SetActive(isOn);
    if (disabled != nullptr) disabled->SetActive(!isOn);
}

void SettingsPopupBase::CloseButton_OnClick() {
    // Hides by the item's type through the manager instead of deactivating this object itself;
    // without a manager the click does nothing.
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
}

void SettingsPopupBase::PrivacyButton_OnClick() {
    const Ref<IUiManager> ui = UiManager();
    // Tested before anything is requested: offline, the player gets the NoInternet popup and the
    // privacy manager is not asked for an address.
    if (!Platform::Network().IsReachable()) {
        if (ui) ui->Show(UiPopupType::NoInternet);
        return;
    }
    const Ref<IPrivacyManager> privacy = Services::PrivacyManager();
    if (!privacy) return;
    privacy->GetTermsAndPolicyURI({this, [](bool success, const std::string& address) {
                                       // The order of the test matters: after a failed request the
                                       // address is not opened. Success with a page that opens
                                       // ends here; the other two outcomes fall through to a
                                       // message popup.
                                       if (success && ContentLink::Open(address)) return;
                                       PopupMessageSettings message;
                                       // Where nothing opens a page, the player can still find it.
                                       message.message = success ? ContentLink::Where(address)
                                                                 : "Cannot receive Terms and Policy URL";
                                       // The lambda captures nothing, so it cannot use the manager
                                       // fetched above and gets it anew.
                                       if (const Ref<IUiManager> kit = UiManager())
                                           kit->Show(UiPopupType::Message, &message);
                                   }});
}

}  // namespace Inkvale::UiKit
