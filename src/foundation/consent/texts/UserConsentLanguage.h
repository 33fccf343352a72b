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
    /// What is said before the place of a page that nothing on the machine can open, ready to be drawn and ending in a
    /// line break. The place follows as it stands, since a path reads left to right in every script.
    std::string PageWhere() const;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    /// Said before the place of a page that cannot be opened; may run over lines.
    std::string GDPRPageWhere;
};

}  // namespace Inkvale
