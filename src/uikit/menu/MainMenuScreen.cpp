/*
 * Connects menu screens to their buttons and settings. Fields binds the authored references,
 * CheckContent rejects a menu without a play button, and OnEnable and OnDisable attach and detach
 * the click handlers. MainMenuScreen::Initialize keeps the settings and fills the widgets from
 * them; later clicks go through the same settings, and do nothing while there are none.
 */
#include "uikit/menu/MainMenuScreen.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "uikit/menu/ProgressBar.h"
#include "uikit/screens/MoneyWidget.h"

namespace Inkvale::UiKit {

void MainScreenBase::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("playButton", playButton);
}

void MainScreenBase::CheckContent() {
    UiScreen::CheckContent();
    if (!playButton) throw ContentError("a main menu needs its \"playButton\"");
}

void MainScreenBase::OnEnable() {
    UiScreen::OnEnable();
    // A pooled screen is enabled again and again; each time it takes the handler once.
    playButton->OnClick.AddOnce(this, &MainScreenBase::PlayButton_OnClick);
}

void MainScreenBase::OnDisable() {
    // Undone before the base class is disabled, the reverse of OnEnable.
    playButton->OnClick.Remove(this, &MainScreenBase::PlayButton_OnClick);
    UiScreen::OnDisable();
}

void MainMenuKeys::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("keys", keys);
}

void MainMenuKeys::Initialize(int keysCount) {
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        // Icons past the count are switched off, so a pooled menu can go from more keys to fewer.
        // With three icons and keysCount 2, indexes 0 and 1 show and 2 hides; a count of 0 or less
        // hides them all.
        if (keys[i]) keys[i]->SetActive(i < keysCount);
    }
}

void MainMenuScreen::Fields(FieldVisitor& visit) {
    MainScreenBase::Fields(visit);
    visit("moneyWidget", moneyWidget);
    visit("progressMap", progressMap);
    visit("bonusPanel", bonusPanel);
    visit("keys", keys);
    visit("settingsButton", settingsButton);
    visit("rouletteButton", rouletteButton);
    visit("fairButton", fairButton);
    visit("shopButton", shopButton);
}

void MainMenuScreen::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    MainScreenBase::Initialize(given, stateEvents);
    const auto* menu = dynamic_cast<const IMainMenuSettings*>(given);
    // Null settings are allowed, but settings of another type are an error of the caller. The
    // throw comes before the member is replaced.
    if (given != nullptr && menu == nullptr) throw std::invalid_argument("The main menu needs an IMainMenuSettings");
    settings = Share(menu);
    // Without settings the widgets stay as they were authored or last filled.
    if (!settings) return;
    // The first call only tests that a function is set; the second pair of parentheses runs it. An
    // unset function hides the panel.
    if (bonusPanel) bonusPanel->SetActive(settings->IsBonusLevel() && settings->IsBonusLevel()());
    // KeysCount must be set when there are key icons, and GetCurrencyAmount when there is a money
    // widget: calling an empty std::function throws.
    if (keys) keys->Initialize(settings->KeysCount()());
    if (moneyWidget) moneyWidget->Initialize(settings->GetCurrencyAmount()());
    if (rouletteButton)
        rouletteButton->sceneObject->SetActive(settings->IsRouletteAvailable() && settings->IsRouletteAvailable()());
    if (IProgressMapDelegate* source = settings->ProgressMapDelegate(); source != nullptr && progressMap) {
        // The source has to be given before Play, which asks the map for its delegate when it
        // builds the page.
        progressMap->Init(source);
        progressMap->Play();
    }
}

void MainMenuScreen::OnEnable() {
    MainScreenBase::OnEnable();
    // The handlers are virtual, so a pointer to one still reaches the override of a derived menu.
    for (const auto& [button, handler] : {std::pair{settingsButton.Get(), &MainMenuScreen::SettingsButton_OnClick},
                                          std::pair{rouletteButton.Get(), &MainMenuScreen::RouletteButton_OnClick},
                                          std::pair{fairButton.Get(), &MainMenuScreen::FairButton_OnClick},
                                          std::pair{shopButton.Get(), &MainMenuScreen::ShopButton_OnClick}}) {
        if (button == nullptr) continue;
        // Removing first leaves one registration however often the screen is enabled, so a click
        // is served once.
        button->OnClick.Remove(this, handler);
        button->OnClick.Add(this, handler);
    }
    // A menu that is enabled again shows the present amount without a new Initialize. On the first
    // enable there may be no settings yet.
    if (settings && moneyWidget && settings->GetCurrencyAmount())
        moneyWidget->Initialize(settings->GetCurrencyAmount()());
}

void MainMenuScreen::OnDisable() {
    if (settingsButton) settingsButton->OnClick.Remove(this, &MainMenuScreen::SettingsButton_OnClick);
    if (rouletteButton) rouletteButton->OnClick.Remove(this, &MainMenuScreen::RouletteButton_OnClick);
    if (fairButton) fairButton->OnClick.Remove(this, &MainMenuScreen::FairButton_OnClick);
    if (shopButton) shopButton->OnClick.Remove(this, &MainMenuScreen::ShopButton_OnClick);
    MainScreenBase::OnDisable();
}

void MainMenuScreen::PlayButton_OnClick() {
    if (settings) settings->OnPlayClicked()();
}

void MainMenuScreen::SettingsButton_OnClick() {
    if (settings) settings->OnSettingsClicked()();
}

void MainMenuScreen::RouletteButton_OnClick() {
    if (settings) settings->OnRouletteClicked()();
}

void MainMenuScreen::FairButton_OnClick() {
    // The fair button is served by the builder callback of the settings.
    if (settings) settings->OnBuilderClicked()();
}

void MainMenuScreen::ShopButton_OnClick() {
    if (settings) settings->OnShopClicked()();
}

void IngameScreenBase::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("progressBar", progressBar);
    visit("settingsButton", settingsButton);
    visit("homeButton", homeButton);
    visit("keyComponents", keyComponents);
}

void IngameScreenBase::OnEnable() {
    UiScreen::OnEnable();
    // Both buttons are optional here, unlike the play button of a main menu.
    if (settingsButton) {
        settingsButton->OnClick.AddOnce(this, &IngameScreenBase::SettingsButton_OnClick);
    }
    if (homeButton) {
        homeButton->OnClick.AddOnce(this, &IngameScreenBase::HomeButton_OnClick);
    }
}

void IngameScreenBase::OnDisable() {
    if (settingsButton) settingsButton->OnClick.Remove(this, &IngameScreenBase::SettingsButton_OnClick);
    if (homeButton) homeButton->OnClick.Remove(this, &IngameScreenBase::HomeButton_OnClick);
    UiScreen::OnDisable();
}

}  // namespace Inkvale::UiKit
