/*
 * Finds languages by name or code and looks up terms in the current one. The settings asset
 * supplies the names and folder codes, and one shared CurrentTerms holds the texts of a single
 * language at a time. Changing language refills that table and then raises the event, so listeners
 * that translate again get the new texts.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Json.h"
#include "engine/text/LanguageSettings.h"

namespace Inkvale {
namespace {

// Never empty, because LanguageSettings refuses to load without a language; that is what lets
// callers dereference begin().
const OrderedMap<std::string, std::string>& Codes() {
    return Assets::Require<LanguageSettings>(LanguageSettings::AssetPath).languages;
}

const std::string* FindLanguage(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The full name is tried before the shortened one, so a listed name that itself contains " ("
    // still matches. For "French (Canada)" the second try is "French"; without " (" both tries are
    // the same.
    for (const std::string_view wanted : {name, name.substr(0, name.find(" ("))}) {
        for (const auto& [language, code] : Codes()) {
            if (std::ranges::equal(language, wanted, {}, lower, lower)) return &language;
        }
    }
    return nullptr;
}

struct CurrentTerms {
    CurrentTerms() { Load(Codes().begin()->first); }

    void Load(const std::string& name) {
        language = name;
        terms.clear();
        // Topics share one flat table, so when two of them define the same term, the one listed
        // later wins.
        for (const std::string& topic : Assets::ListDocuments("texts/" + Codes().At(name))) {
            for (const auto& [term, text] : Assets::RawDocument(topic).AsObject()) terms[term] = text.AsString();
        }
    }

    std::string language;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> terms;
};

}  // namespace

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& [name, code] : Codes()) names.push_back(name);
    return names;
}

bool Localization::HasLanguage(std::string_view name) {
    return FindLanguage(name) != nullptr;
}

std::string Localization::LanguageOfCode(std::string_view wanted) {
    for (const auto& [name, code] : Codes()) {
        if (code == wanted) return name;
    }
    return Codes().begin()->first;
}

const std::string& Localization::CurrentLanguage() {
    return ClassWide<CurrentTerms>().language;
}

void Localization::SetCurrentLanguage(std::string_view name) {
    const std::string* language = FindLanguage(name);
    if (!language || *language == CurrentLanguage()) return;
    // The terms must be replaced before the event is raised, or listeners would fetch the old
    // texts again.
    ClassWide<CurrentTerms>().Load(*language);
    OnLanguageChanged.Raise();
}

bool Localization::HasTerm(std::string_view term) {
    return ClassWide<CurrentTerms>().terms.contains(term);
}

std::string Localization::Translate(std::string_view term) {
    const auto& terms = ClassWide<CurrentTerms>().terms;
    const auto found = terms.find(term);
    return found == terms.end() ? std::string(term) : found->second;
}

}  // namespace Inkvale
