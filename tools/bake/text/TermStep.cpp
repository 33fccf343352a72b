/*
 * Copies the translated terms and checks that the languages agree. BakeTerms finds the language of
 * each source by its folder, and BakeTopic writes the topic and collects its terms in one shared
 * map. The comparison between languages has to wait until all sources are in, since a term's
 * translations may be spread over several files.
 */
#include "bake/text/TermStep.h"

#include "bake/BakeContext.h"
#include "engine/base/Fields.h"
#include "engine/text/Format.h"
#include "engine/text/LanguageSettings.h"

namespace Inkvale {
namespace {

struct Translation {
    std::string source;
    std::string text;
};

/// For each term, its translations by language code.
using Terms = std::map<std::string, std::map<std::string, Translation>>;

// Called outside BakeTerms' own handlers, so bad settings end the whole step; the rethrow adds the
// path that a JsonError lacks.
LanguageSettings ReadLanguages(const BakeContext& context) {
    const std::string source = fmt::format("{}.json", LanguageSettings::AssetPath);
    try {
        return FromJson<LanguageSettings>(Json::Parse(context.Read(source)));
    } catch (const JsonError& error) {
        throw BakeError(source, "", error.what());
    }
}

void BakeTopic(BakeContext& context, const std::string& source, const std::string& code, Terms& terms) {
    const Json topic = Json::Parse(context.Read(source));
    for (const auto& [term, text] : topic.AsObject()) {
        if (!text.IsString() || text == "") {
            context.Refuse(source, term, "expected a text");
            continue;
        }
        // The first translation seen is kept. A later file of the same language may repeat the
        // term with the same text, but not with another.
        const Translation& known = terms[term].try_emplace(code, Translation{source, text.AsString()}).first->second;
        if (known.text != text.AsString()) context.Refuse(source, term, known.source + " translates it otherwise");
    }
    context.Write(source, topic.Dump());
}

}  // namespace

void BakeTerms(BakeContext& context) {
    const std::vector<std::string> sources = context.Sources("texts", ".json");
    if (sources.empty()) return;
    const LanguageSettings settings = ReadLanguages(context);

    Terms terms;
    for (const std::string& source : sources) {
        const auto holdsSource = [&](const auto& language) {
            // The closing slash keeps the code "en" from claiming a folder such as texts/en-GB.
            return source.starts_with("texts/" + language.second + "/");
        };
        const auto language = std::ranges::find_if(settings.languages, holdsSource);
        try {
            if (language == settings.languages.end()) throw JsonError("it is in no language's folder");
            BakeTopic(context, source, language->second, terms);
        } catch (const JsonError& error) {
            context.Refuse(source, "", error.what());
        }
    }

    for (const auto& [term, translations] : terms) {
        // The first language in the settings is the model; if it lacks the term, the lowest code
        // that has it steps in. With no languages, each source was refused above, so there are no
        // terms and this is not reached.
        const auto inDefault = translations.find(settings.languages.begin()->second);
        const Translation& model = (inDefault != translations.end() ? inDefault : translations.begin())->second;
        for (const auto& [language, code] : settings.languages) {
            const auto found = translations.find(code);
            if (found == translations.end()) {
                context.Refuse(model.source, term, fmt::format("{} (texts/{}) lacks it", language, code));
            } else if (FormatIndices(found->second.text) != FormatIndices(model.text)) {
                context.Refuse(found->second.source, term, "its parameters differ from those in " + model.source);
            }
        }
    }
}

}  // namespace Inkvale
