/*
 * Chooses the entry of the consent texts that suits the device. DetectLanguage gets the locale as
 * a lower-case code and falls back to English when Find has no match for it. GetLocalization
 * searches anew on each call, so the getters built on it follow currentLanguage as soon as it
 * changes. CheckContent insists on the English entry that this fallback rests on.
 */
#include "foundation/consent/texts/UserConsentLocalization.h"

#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"
#include "foundation/consent/ConsentLog.h"
#include "foundation/text/StringExtension.h"
#include "platform/IDevice.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

/// From this level on the locales are the activity's, and no longer the system's.
constexpr int FirstApiWithLocaleList = 24;

std::string_view LanguagePart(std::string_view code) {
    // "pt-BR" gives "pt"; without a hyphen, find returns npos and the whole code is kept.
    return code.substr(0, code.find('-'));
}

std::string ReadDeviceCode() {
    const bool hasLocaleList = UserConsentLocalization::AndroidApiVersion() >= FirstApiWithLocaleList;
    const std::optional<DeviceLocale> locale =
        hasLocaleList ? Platform::Device().ActivityLocale() : Platform::Device().DefaultLocale();
    if (!locale) {
        hasLocaleList ? ConsentLog::Error("Android current activity is null") : ConsentLog::Info("locale null");
        return "";
    }
    std::string code = fmt::format("{}-{}", locale->language, locale->country);
    ConsentLog::Info("Android lang: " + code);
    return code;
}

}  // namespace

std::string UserConsentLocalization::GetLanguageIso() {
    std::string code;
    try {
        code = ReadDeviceCode();
    } catch (const std::exception& error) {
        // A failure here, such as a system description without an API level, must not stop the
        // popup. The code stays empty, and DetectLanguage then turns to English.
        ConsentLog::Info(fmt::format("Error! \n {}", error.what()));
    }
    // Cuts at the second hyphen, if there is one: "zh-Hans-CN" becomes "zh-hans", while "pt-BR"
    // just becomes "pt-br".
    code = StringExtension::ToLowerCase(code.substr(0, code.find('-', LanguagePart(code).size() + 1)));
    ConsentLog::Info("Lang ISO " + code);
    return code;
}

int UserConsentLocalization::AndroidApiVersion() {
    constexpr std::string_view Marker = "api-";
    std::istringstream words(StringExtension::ToLowerCase(Platform::Device().Facts().operatingSystem));
    for (std::string word; words >> word;) {
        if (!word.starts_with(Marker)) continue;
        // The word "api-34" gives 34. Without digits after the marker, stoi throws, which
        // GetLanguageIso catches as well.
        const int level = std::stoi(word.substr(Marker.size()));
        ConsentLog::Info(fmt::format("Android system ver: {}", level));
        return level;
    }
    throw std::runtime_error("The system's description names no API level");
}

void UserConsentLocalization::Fields(FieldVisitor& visit) {
    visit("localizations", localizations);
}

void UserConsentLocalization::CheckContent() {
    if (!Find(EnglishIso)) throw ContentError("the consent texts need an English entry");
    for (const UserConsentLanguage& entry : localizations) {
        if (entry.GDPRPageWhere.empty())
            throw ContentError(fmt::format("the consent texts of {} say nowhere where a page is", entry.languageIso));
    }
}

void UserConsentLocalization::DetectLanguage() {
    currentLanguage = GetLanguageIso();
    if (!Find(currentLanguage)) {
        ConsentLog::Error("Can't find language with iso " + currentLanguage + "!");
        currentLanguage = EnglishIso;
    }
    // The entry is a reference into `localizations`, so its distance from the first element is its
    // index. This has to wait until currentLanguage is settled.
    currentLanguageIndex = static_cast<int>(&GetLocalization() - localizations.data());
}

void UserConsentLocalization::SetLanguage(std::string_view languageIso) {
    // Lower case, since Find compares the code with lower-cased entries.
    currentLanguage = StringExtension::ToLowerCase(std::string(languageIso));
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
    for (const std::string_view code : {std::string_view(currentLanguage), EnglishIso}) {
        if (const UserConsentLanguage* entry = Find(code)) return *entry;
    }
    throw ContentError("the consent texts need an English entry");
}

std::string UserConsentLocalization::GetAcceptText() const {
    return std::string(StringExtension::Trim(GetLocalization().Label(GetLocalization().GDPRAcceptButton)));
}

const UserConsentLanguage* UserConsentLocalization::Find(std::string_view code) const {
    // A full pass for the exact code comes first, so a later exact entry beats an earlier one that
    // shares only the language. With pt-PT before pt-BR, "pt-br" finds the second and "pt-ao" the
    // first.
    for (const UserConsentLanguage& entry : localizations) {
        if (StringExtension::ToLowerCase(entry.languageIso) == code) return &entry;
    }
    for (const UserConsentLanguage& entry : localizations) {
        if (LanguagePart(entry.languageIso) == LanguagePart(code)) return &entry;
    }
    return nullptr;
}

}  // namespace Inkvale
