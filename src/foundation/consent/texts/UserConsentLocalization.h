#pragma once

#include "engine/assets/Asset.h"
#include "foundation/consent/texts/UserConsentLanguage.h"

namespace Inkvale {

/// The consent popup's languages. It follows the device, not the game's own language, which is chosen later.
class UserConsentLocalization final : public Asset {
public:
    static constexpr std::string_view EnglishIso = "en-US";

    /// As "pt-br"; empty when the device does not say.
    static std::string GetLanguageIso();
    static std::string GetCurrentLanguage() { return GetLanguageIso(); }
    /// Throws when the system's description names no level.
    static int AndroidApiVersion();

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    void DetectLanguage();
    void SetLanguage(std::string_view languageIso);
    /// The entry of the current code, or else of its language, or else English.
    const UserConsentLanguage& GetLocalization() const;

    std::string GetGDPRHeaderLocalized() const { return GetLocalization().Label(GetLocalization().GDPRHeader); }
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const {
        return GetLocalization().Description(companyName);
    }
    std::string GetGDPRTermsButtonTextLocalized() const {
        return GetLocalization().LinkLabel(GetLocalization().GDPRTermsButton);
    }
    std::string GetGDPRPrivacyButtonTextLocalized() const {
        return GetLocalization().LinkLabel(GetLocalization().GDPRPrivacyButton);
    }
    std::string GetAcceptText() const;
    std::string GetPageWhereText() const { return GetLocalization().PageWhere(); }
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    bool GetIsHindi() const { return GetLocalization().languageIso == UserConsentLanguage::HindiIso; }
    bool GetIsThai() const { return GetLocalization().languageIso == UserConsentLanguage::ThaiIso; }

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    int currentLanguageIndex = 0;

private:
    const UserConsentLanguage* Find(std::string_view code) const;
};

}  // namespace Inkvale
