/*
 * Builds a settings popup from a JSON description and drives it through button clicks and
 * Initialize. One test follows the music switch through its on and off objects and the notices it
 * sends. The other wires an optional button without its root and expects the popup to refuse it,
 * first as a recorded fault and then as an exception.
 */
#include "engine/ui/controls/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/flow/KitNotices.h"
#include "uikit/flow/SettingsPopup.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

// Also an Object, so that the fixture can be given as the subscriber of an event.
class SettingsPopupTest : public EngineTest, public Object {
protected:
    SettingsPopupTest() { RegisterUiKitTypes(); }

    // The argument is spliced in as raw JSON, so each test decides which halves of the privacy
    // pair are set. Doubled braces are literal ones for fmt; the single pair after privacyButton
    // is the only place filled in.
    Ref<SceneObject> SpawnPopup(std::string_view privacy) {
        return Spawn(fmt::format(R"({{
            "extends": "templates/ui/common/Canvas",
            "UiKit.SettingsPopupBase": {{
                "canvas": ".", "closeButton": "Close", "optionalButtonsRoot": "Optional", "privacyButton": {},
                "vibrationButton": "Vibration", "enabledVibrationObject": "Vibration/On", "disabledVibrationObject": "Vibration/Off",
                "musicButton": "Music", "enabledMusicObject": "Music/On", "disabledMusicObject": "Music/Off",
                "soundButton": "Sound", "enabledSoundObject": "Sound/On", "disabledSoundObject": "Sound/Off"
            }},
            "children": [
                {{ "name": "Close", "rect": {{}}, "Button": {{}} }},
                {{ "name": "Optional", "rect": {{}}, "children": [{{ "name": "Privacy", "rect": {{}}, "Button": {{}} }}] }},
                {{ "name": "Vibration", "rect": {{}}, "Button": {{}}, "children": [{{ "name": "On" }}, {{ "name": "Off" }}] }},
                {{ "name": "Music", "rect": {{}}, "Button": {{}}, "children": [{{ "name": "On" }}, {{ "name": "Off" }}] }},
                {{ "name": "Sound", "rect": {{}}, "Button": {{}}, "children": [{{ "name": "On" }}, {{ "name": "Off" }}] }}
            ]
        }})",
                                 privacy));
    }
    // Reads the object's own flag, which stays true under an inactive parent. That is why a group
    // and the button inside it are checked separately.
    static bool Shown(SceneObject& root, std::string_view path) {
        return root.transform->Find(path)->sceneObject->IsActiveSelf();
    }
};

TEST_F(SettingsPopupTest, WithoutStatisticsEverySwitchIsOnAndTogglingOnlyShowsAndTells) {
    const Ref<SceneObject> root = SpawnPopup(R"({ "button": "Privacy", "root": "Privacy" })");
    // Keeps each notice in order, so a missing or doubled one shows as well as a wrong value.
    std::vector<bool> music;
    EventDispatcher::Subscribe<MusicValueChanged>(
        this, [&music](const MusicValueChanged& notice) { music.push_back(notice.isOn); });
    SettingsPopupBase& popup = *root->GetComponent<SettingsPopupBase>();
    EXPECT_TRUE(Shown(*root, "Music/On"));
    EXPECT_FALSE(Shown(*root, "Music/Off"));
    root->transform->Find("Music")->sceneObject->GetComponent<Button>()->Click();
    EXPECT_TRUE(Shown(*root, "Music/Off"));
    EXPECT_FALSE(Shown(*root, "Music/On"));
    // Nothing stores it, so it still reads as on, and the next press says off again.
    EXPECT_TRUE(popup.IsMusicEnabled());
    root->transform->Find("Music")->sceneObject->GetComponent<Button>()->Click();
    EXPECT_THAT(music, ElementsAre(false, false));
    // Without settings the privacy button and its group show.
    popup.Initialize(nullptr, nullptr);
    EXPECT_TRUE(Shown(*root, "Optional"));
    EXPECT_TRUE(Shown(*root, "Optional/Privacy"));
}

TEST_F(SettingsPopupTest, AButtonWithoutItsRootIsRefused) {
    const Ref<SceneObject> root = SpawnPopup(R"({ "button": "Privacy" })");
    // Its first activation says so already.
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("Set or unset both button and root")));
    try {
        // Called directly, the same check throws to the caller, whereas the one made on activation
        // ended up among the recorded faults.
        root->GetComponent<SettingsPopupBase>()->Initialize(nullptr, nullptr);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Set or unset both button and root");
    }
    // The popup is destroyed inside the test and a frame is run, so that whatever its teardown
    // reports is taken here as well.
    Destroy(root.Get());
    RunFrames(1);
    TakeFaults();
}

}  // namespace

}  // namespace Inkvale::UiKit
