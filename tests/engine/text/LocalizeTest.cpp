/*
 * Checks that objects with a Localize component show the text or sprite of the current language.
 * The language is global state in Localization: changing it updates active objects at once and
 * inactive ones when they are activated again. The last test covers the stored preference, which
 * is read at restore and written on a change.
 */
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Image.h"
#include "platform/LanguagePreference.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using LocalizeTest = EngineTest;

TEST_F(LocalizeTest, LabelsFollowTheLanguageAndKeepTheirParameters) {
    const Ref<SceneObject> object = Spawn(R"({ "WorldText": {}, "Localize": { "term": "loc_level_number" } })");
    const Ref<TextLabel> label = object->GetComponent<TextLabel>();
    object->GetComponent<Localize>()->SetParameters(12);
    EXPECT_EQ(label->Text(), "LEVEL 12");

    // A name with a region still selects its base language, and an unknown name leaves the current
    // language alone, so the label stays French.
    Localization::SetCurrentLanguage("french (Canada)");
    Localization::SetCurrentLanguage("Elvish");
    EXPECT_EQ(label->Text(), "NIVEAU 12");

    // The change happens while the object is inactive, so activation has to bring the text up to
    // date, with the parameter 12 still in place.
    object->SetActive(false);
    Localization::SetCurrentLanguage("Spanish");
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "NIVEL 12");

    object->GetComponent<Localize>()->SetTerm("Not a term");
    EXPECT_EQ(label->Text(), "Not a term");
}

TEST_F(LocalizeTest, PicturesFollowTheLanguage) {
    // One term leads to a different sprite per language; the names compared below are the last
    // part of these paths.
    AddDocument("texts/en/pictures", R"({ "loc_picture": "ui/icons/coin" })");
    AddDocument("texts/de/pictures", R"({ "loc_picture": "ui/icons/gem" })");
    const auto renderer =
        Spawn(R"({ "SpriteRenderer": {}, "Localize": { "term": "loc_picture" } })")->GetComponent<SpriteRenderer>();
    const auto image =
        Spawn(R"({ "rect": {}, "Image": {}, "Localize": { "term": "loc_picture" } })")->GetComponent<Image>();
    EXPECT_EQ(renderer->sprite->Name(), "coin");
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(renderer->sprite->Name(), "gem");
    EXPECT_EQ(image->sprite->Name(), "gem");
}

TEST_F(LocalizeTest, TheBakeRefusesAnUnknownTerm) {
    const auto localize = Spawn(R"({ "WorldText": {}, "Localize": { "term": "loc_typo" } })")->GetComponent<Localize>();
    // A label merely shows an unknown term as it stands, so this check is what turns a typo into
    // an error.
    EXPECT_THROW(localize->CheckContent(), ContentError);
}

TEST_F(LocalizeTest, TheLanguageIsRestoredAndStored) {
    // The preference has to be there before RestoreLanguage reads it.
    Platform::Preferences().SetString("language", "German");
    RestoreLanguage();
    EXPECT_EQ(Localization::Translate("loc_language_name"), "Deutsch");
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(Platform::Preferences().GetString("language"), "French");
}

}  // namespace
}  // namespace Inkvale
