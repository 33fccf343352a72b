/*
 * Drives the settings popup from the main menu with text scripts and checks the results in the
 * services behind it. One group of tests covers the switches and the language, which have to
 * outlive a second boot. Another covers the nickname, submitted to the field directly or typed and
 * left by closing the popup. The last compares the popup's layout with the banner. Localization
 * and its change event are static, so a test that listens to them takes its listener off again.
 */
#include <array>
#include <string>
#include <utility>

#include "core/enums/ScreenType.h"
#include "core/player/PlayerLiveOpsLeagueData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/contracts/INotificationManager.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/sound/MusicCategory.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/UserInputField.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

namespace {

class Settings : public MenuFixture {
protected:
    void Open(const std::string& options = {}) {
        BootMenu(options);
        Run("press SettingsButton\nuntil screen Settings");
    }

    // Mute flags are negated, so true means switched on in all six places. The order is music,
    // ingame sounds, interface sounds, vibration, notifications, blood.
    static std::array<bool, 6> Switches() {
        SoundManager& sound = *SoundManager::Instance();
        return {!sound.IsMutedCategory(MusicCategory::Music),
                !sound.IsMutedCategory(MusicCategory::Ingame),
                !sound.IsMutedCategory(MusicCategory::Ui),
                VibrationManager::IsVibrationEnabled(),
                NotificationManager::Instance()->AreNotificationsEnabled(),
                Player().IsBloodEnabled()};
    }

    void PressEverySwitch() {
        // Five rows change six values: the first test expects both the ingame and the interface
        // sounds to flip, and "Sound" is the one row for them.
        for (const std::string row : {"Music", "Sound", "Vibration", "Reminders", "Splashes"})
            Run("press " + row + "/Switch");
    }
};

TEST_F(Settings, EverySwitchAndTheLanguageSurviveARestart) {
    const std::array asNew{true, true, true, true, true, false};
    Open();
    EXPECT_EQ(Switches(), asNew);
    // The menu's play button must be out of reach while the popup lies over it.
    EXPECT_FALSE(CanPress("PlayButton"));
    PressEverySwitch();
    // The chooser goes back from English to Spanish and then to German, the reverse of the order
    // that the next test walks.
    Run("press PreviousLanguage\npress PreviousLanguage");
    EXPECT_TRUE(Shows("Deutsch"));
    EXPECT_TRUE(Shows("Musik"));

    // Nothing is passed to the second boot, so the flipped switches and the German texts can come
    // only from what the first one stored.
    Open();
    EXPECT_EQ(Switches(), (std::array{false, false, false, false, false, true}));
    EXPECT_TRUE(Shows("Musik"));
    PressEverySwitch();
    EXPECT_EQ(Switches(), asNew);
    Run("press NextLanguage\npress NextLanguage");
    EXPECT_TRUE(Shows("English"));
}

TEST_F(Settings, TheChooserOpensOnTheCurrentLanguageAndStepsRoundFromIt) {
    BootMenu();
    Localization::SetCurrentLanguage("French");
    int changes = 0;
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // The callback refers to the local counter, so it must be removed before the test returns. It
    // is added after the language is set, which keeps that change out of the count.
    Localization::OnLanguageChanged.Add(listener.Get(), [&] { ++changes; });
    Run("press SettingsButton\nuntil screen Settings");
    // Zero changes here: opening the popup reads the language and must not set it again.
    EXPECT_EQ(std::pair(Localization::CurrentLanguage(), changes), std::pair(std::string("French"), 0));
    // From French the presses give German, Spanish, English and then Spanish again, with one
    // change event for each press.
    for (const auto& [button, expected] :
         {std::pair("NextLanguage", "German"), std::pair("NextLanguage", "Spanish"),
          std::pair("NextLanguage", "English"), std::pair("PreviousLanguage", "Spanish")}) {
        Run(std::string("press ") + button);
        EXPECT_EQ(Localization::CurrentLanguage(), expected) << button;
    }
    EXPECT_EQ(changes, 4);
    Localization::OnLanguageChanged.RemoveAll(listener.Get());
}

TEST_F(Settings, TheNicknameIsHiddenStoredTrimmedAndRefusedOnlyWhenEmpty) {
    Open();
    // Without a league the nickname row is inactive, so the search has to include inactive objects
    // to find the field.
    const auto field =
        Screens().LoadedScreen(ScreenType::Settings)->GetComponentInChildren<UserInputField>(Inactive::Include);
    EXPECT_FALSE(field->sceneObject->IsActiveInHierarchy());
    const auto nickName = [] { return Game().PlayerStatisticService()->PlayerLiveOpsLeagueData()->NickName(); };

    field->SetRootEnabled(true);
    field->SetSubmitText("  Wren ");
    EXPECT_EQ(nickName(), "Wren");
    // An empty text is refused and changes nothing; blanks are a text, and trimmed they are no name.
    field->SetSubmitText("");
    EXPECT_EQ(nickName(), "Wren");
    EXPECT_TRUE(Shows("Field couldn't be empty!"));
    field->SetSubmitText("   ");
    EXPECT_EQ(nickName(), "");
    EXPECT_FALSE(Shows("Field couldn't be empty!"));
}

TEST_F(Settings, TheNicknameTypedIsStoredWhenTheScreenIsClosedWithoutReturnAndAnEmptyOneIsNot) {
    BootMenuWithLeague("--pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
    const auto nickName = [] { return Game().PlayerStatisticService()->PlayerLiveOpsLeagueData()->NickName(); };
    // The second round types nothing and still expects "Wren", the name that the first round left
    // in the store.
    for (const auto& [typed, stored] : {std::pair{"Wren", "Wren"}, std::pair{"", "Wren"}}) {
        SCOPED_TRACE(typed);
        // Opening the settings may first show an interstitial.
        Run("press SettingsButton\nwait 8\nuntil screen Settings\nwait 1");
        // End puts the caret behind the text, so the sixteen Backspaces eat it from its last
        // letter and clear the four of "Wren" with room to spare.
        std::string retype = "press NicknameField\nkey End\n";
        for (int i = 0; i < 16; ++i) retype += "key Backspace\n";
        if (*typed != '\0') retype += fmt::format("type \"{}\"\n", typed);
        Run(retype + "press CloseButton\nwait 8\nuntil screen MainMenu");
        EXPECT_EQ(nickName(), stored);
    }
    Run("press SettingsButton\nwait 8\nuntil screen Settings\nwait 1");
    EXPECT_TRUE(Shows("Wren"));
}

TEST_F(Settings, WithTheBannerUpTheLongestPopupKeepsItsCloseButtonClearOfIt) {
    // A name taken for the league adds its row, and a won level brings the banner.
    BootMenuWithLeague("--pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
    Run("advance 1\nwait 31");
    ASSERT_TRUE(BannerHelper::BannerIsShown());
    // Opening the settings may first show an interstitial.
    Run("press SettingsButton\nwait 8\nuntil screen Settings\nwait 1");
    const Ref<UserInputField> field =
        Screens().LoadedScreen(ScreenType::Settings)->GetComponentInChildren<UserInputField>(Inactive::Include);
    // The nickname row must really be showing, otherwise the popup is not at its longest and the
    // check below proves little.
    ASSERT_TRUE(field && field->sceneObject->IsActiveInHierarchy());
    const Ref<Transform> close = Screens().LoadedScreen(ScreenType::Settings)->transform->Find("Panel/CloseButton");
    ASSERT_TRUE(close);
    EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*close), Layout::BannerOnScreen()));
    EXPECT_TRUE(CanPress("CloseButton"));
}

}  // namespace

}  // namespace Inkvale
