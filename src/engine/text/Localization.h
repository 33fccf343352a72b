#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/Format.h"

namespace Inkvale {

/// The current language, and the translation of terms into it. A language goes by its English name, as listed in
/// settings/LanguageSettings.
class Localization {
public:
    /// Raised after a real change. Enabled `Localize` components follow it by themselves.
    static inline Event<> OnLanguageChanged;

    /// In the order of the settings.
    static std::vector<std::string> Languages();
    /// Case and region are ignored: "french (Canada)" is French.
    static bool HasLanguage(std::string_view name);
    /// The language with that ISO 639 code, or else the first.
    static std::string LanguageOfCode(std::string_view code);

    static const std::string& CurrentLanguage();
    /// An unknown language changes nothing.
    static void SetCurrentLanguage(std::string_view name);

    static bool HasTerm(std::string_view term);
    /// An unknown term gives itself.
    static std::string Translate(std::string_view term);

    /// The translation with its `{0}`, `{1}` and so on filled in.
    template <class... Args>
    static std::string Translate(std::string_view term, const Args&... parameters) {
        return Format(Translate(term), parameters...);
    }
};

}  // namespace Inkvale
