/*
 * Reads the table of languages and refuses an empty one, since other code takes its first entry as
 * the default.
 */
#include "engine/text/LanguageSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LanguageSettings::Fields(FieldVisitor& visit) {
    visit("languages", languages);
}

void LanguageSettings::OnLoaded() {
    if (languages.empty()) throw ContentError("there must be a language");
}

}  // namespace Inkvale
