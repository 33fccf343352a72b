#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace Inkvale {

/// The consent popup's texts in one language.
struct UserConsentLanguage {
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";
    static constexpr std::string_view ThaiIso = "th";

    void Fields(FieldVisitor& visit);

    bool GoesOverflow() const { return languageIso == ArabicIso || languageIso == HebrewIso; }
    /// One of its texts, ready to be drawn.
    std::string Label(const std::string& text) const;
    /// The same, on two lines when it is long.
    std::string LinkLabel(const std::string& text) const;
    std::string Description(const std::string& companyName) const;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
};

}  // namespace Inkvale
