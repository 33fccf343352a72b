/*
 * Bakes the texts of two languages and expects the exact set of refusals. The order is free, but a
 * missing or an additional message fails the test.
 */
#include "bake/text/TermStep.h"
#include "tools/bake/BakeFolders.h"

namespace Inkvale {
namespace {

using TermStep = BakeFolders;

TEST_F(TermStep, HoldsEveryLanguageAgainstTheOthers) {
    Author("settings/LanguageSettings.json", R"({ "languages": { "English": "en", "German": "de" } })");
    Author("texts/en/a.json", R"({ "fine": "{0} of {1}", "lacking": "x", "counted": "{0} laps", "twice": "x" })");
    Author("texts/en/b.json", R"({ "twice": "y", "fine": "{0} of {1}" })");
    // "fine" must pass: its parameters 0 and 1 are the same as in English, though their order and
    // format differ. "counted" must not, since it has lost {0}.
    Author("texts/de/c.json", R"({ "fine": "{1}: {0:D2}", "counted": "Runden", "twice": "x", "extra": "x" })");
    Author("texts/xx/a.json", "{}");
    // "fine" also stands twice in English without a refusal, because both files give it the same
    // text; "twice" is refused for x against y.
    EXPECT_THAT(Run(BakeTerms), testing::UnorderedElementsAre(
                                    "texts/en/a.json: lacking: German (texts/de) lacks it",
                                    "texts/de/c.json: extra: English (texts/en) lacks it",
                                    "texts/de/c.json: counted: its parameters differ from those in texts/en/a.json",
                                    "texts/en/b.json: twice: texts/en/a.json translates it otherwise",
                                    "texts/xx/a.json: it is in no language's folder"));
}

}  // namespace
}  // namespace Inkvale
