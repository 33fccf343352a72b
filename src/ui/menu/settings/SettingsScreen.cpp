/*
 * Connects the switches of the settings screen to the managers and player data that own the
 * settings. Initialize builds one Binding per switch from a getter and a setter, and the later
 * steps walk that list instead of naming the switches again. A click runs the setter and then
 * re-reads the getters, so the screen keeps no copy of a setting. InitializeButtons relies on the
 * list and therefore has to come after Initialize. The nickname takes its own path, from the input
 * field's submit event to the league record.
 */
#include "ui/menu/settings/SettingsScreen.h"

#include "core/player/PlayerData.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "foundation/consent/UserConsentManager.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/services/Services.h"
#include "foundation/text/StringExtension.h"
#include "gameflow/proposal/notifications/INotificationService.h"
#include "levels/finishers/FinisherSteps.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/MusicCategory.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/UserInputField.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/settings/NickNameViewers.h"

namespace Inkvale {

namespace {

/// The nickname is kept with the league's record, the first feature that showed it.
PlayerLiveOpsLeagueData& League() {
    return *GameServices::Instance()->PlayerStatisticService()->PlayerLiveOpsLeagueData();
}

// The mute flag is the opposite of isOn: turning music off calls MuteCategory(Music, true). Saving
// follows the loop, so one save covers every category given.
void SetAudible(std::initializer_list<MusicCategory> categories, bool isOn) {
    for (const MusicCategory category : categories) SoundManager::Instance()->MuteCategory(category, !isOn);
    SoundManager::Instance()->SaveMutedCategoriesData();
}

bool IsMusicOn() {
    return !SoundManager::Instance()->IsMutedCategory(MusicCategory::Music);
}

void SetMusic(bool isOn) {
    SetAudible({MusicCategory::Music}, isOn);
}

// Ingame alone stands for the whole switch. This holds as long as SetSound writes Ingame and Ui
// together; a category added there is not read here.
bool IsSoundOn() {
    return !SoundManager::Instance()->IsMutedCategory(MusicCategory::Ingame);
}

void SetSound(bool isOn) {
    SetAudible({MusicCategory::Ingame, MusicCategory::Ui}, isOn);
}

bool AreNotificationsOn() {
    return NotificationManager::Instance()->AreNotificationsEnabled();
}

void SetNotifications(bool isOn) {
    // Turning notifications on here also marks the service's query as showed, before the setting
    // changes. Turning them off leaves that mark alone.
    if (isOn) GameServices::Instance()->NotificationService()->MarkQueryShowed();
    NotificationManager::Instance()->SetAreNotificationsEnabled(isOn);
}

bool IsBloodOn() {
    return MenuUtility::Player().IsBloodEnabled();
}

void SetBlood(bool isOn) {
    MenuUtility::Player().SetBloodEnabled(isOn);
}

}  // namespace

void SettingsScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("hideButton", hideButton);
    visit("userNickNameInputField", userNickNameInputField);
    visit("musicButton", musicButton);
    visit("soundButton", soundButton);
    visit("vibrationButton", vibrationButton);
    visit("notificationsButton", notificationsButton);
    visit("bloodButton", bloodButton);
    visit("gdprButton", gdprButton);
    visit("cmpButton", cmpButton);
}

void SettingsScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    // Each binding points at a button that is a member of this screen, so the pointers hold for as
    // long as the screen does. The list is replaced as a whole, so a repeated Initialize does not
    // pile up bindings.
    buttons = {Bind(vibrationButton, VibrationManager::IsVibrationEnabled, VibrationManager::SetVibrationEnabled),
               Bind(musicButton, IsMusicOn, SetMusic), Bind(soundButton, IsSoundOn, SetSound),
               Bind(notificationsButton, AreNotificationsOn, SetNotifications), Bind(bloodButton, IsBloodOn, SetBlood)};
    for (const Binding& binding : buttons) binding.button->Initialize();
    RefreshButtonsState();

    const Ref<IPrivacyManager> privacy = Services::PrivacyManager();
    // The privacy manager may be null; the button is then hidden.
    gdprButton->sceneObject->SetActive(privacy && privacy->IsPrivacyButtonAvailable());
    cmpButton->sceneObject->SetActive(UserConsentManager::Instance()->NeedShowCMPButton());

    userNickNameInputField->SetRootEnabled(NickNameViewers::AnyShows());
    // The stored name goes in before the submit handler is added, so filling the field cannot
    // write the name back through it.
    userNickNameInputField->SetText(League().NickName());
    userNickNameInputField->Initialize();
    userNickNameInputField->OnInputSubmited.Add(this, &SettingsScreen::UserNickNameInputField_OnInputSubmited);
}

void SettingsScreen::Deinitialize() {
    for (const Binding& binding : buttons) binding.button->Deinitialize();
    userNickNameInputField->Deinitialize();
    userNickNameInputField->OnInputSubmited.RemoveAll(this);
    AnimatorScreen::Deinitialize();
}

void SettingsScreen::InitializeButtons() {
    hideButton->OnClick.Add(this, &SettingsScreen::HideButton_OnClicked);
    for (const Binding& binding : buttons) {
        // The flag is the opposite of the value that the callback writes: turnOn goes with false
        // and turnOff with true. Swapping the flags would make a click write the value that the
        // switch already has.
        binding.button->AddButtonOnClickCallback(binding.turnOn, false);
        binding.button->AddButtonOnClickCallback(binding.turnOff, true);
    }
    gdprButton->OnClick.Add(this, &SettingsScreen::GdprButton_OnClick);
    cmpButton->OnClick.Add(this, &SettingsScreen::CMPButton_OnClick);
}

void SettingsScreen::DeinitializeButtons() {
    for (Button* button : {hideButton, gdprButton, cmpButton}) button->OnClick.RemoveAll(this);
    for (const Binding& binding : buttons) {
        // Passes the same stored callbacks with the same flags as InitializeButtons did. A change
        // to one of the two loops needs the same change in the other.
        binding.button->RemoveButtonOnClickCallback(binding.turnOn, false);
        binding.button->RemoveButtonOnClickCallback(binding.turnOff, true);
    }
}

void SettingsScreen::RefreshButtonsState() {
    for (const Binding& binding : buttons) binding.button->SetEnabled(binding.isOn());
}

// Makes both click callbacks from one setter. For the music switch, turn(true) gives a callback
// that runs SetMusic(true) and then RefreshButtonsState. As the refresh asks the getters after the
// write, the switch shows what the owner now reports, not what the click asked for.
SettingsScreen::Binding SettingsScreen::Bind(SettingsScreenButton& button, bool (*isOn)(), void (*set)(bool)) {
    const auto turn = [this, set](bool value) {
        return Callback<>(this, [this, set, value] {
            set(value);
            RefreshButtonsState();
        });
    };
    return {&button, isOn, turn(true), turn(false)};
}

void SettingsScreen::HideButton_OnClicked() {
    // The interstitial is requested from the callback handed to Hide, which leaves its timing to
    // the closing of the screen.
    Hide([] { FinisherSteps::ShowInterstitial(AdPlacementType::SettingsClose, nullptr); });
}

void SettingsScreen::GdprButton_OnClick() {
    UserConsentManager::Instance()->ShowGdprFromSettings();
}

void SettingsScreen::CMPButton_OnClick() {
    UserConsentManager::Instance()->ShowCMPFromSettings([](bool wasShown) {
        // A false result means that the consent form did not appear, and the player gets the
        // no-internet screen instead of a click without an answer.
        if (!wasShown) Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::NoInternet);
    });
}

// For example, "  Ann " is stored as "Ann", and a text of three blanks as an empty name.
void SettingsScreen::UserNickNameInputField_OnInputSubmited(const std::string& text) {
    // The field has already refused an empty text; blanks are stored trimmed, as no name, as the name screen does.
    League().SetNickName(std::string(StringExtension::Trim(text)));
}

}  // namespace Inkvale
