/*
 * Prepares one language's consent texts for drawing, with languageIso deciding the treatment.
 * Label shapes Arabic, reverses Hebrew and trims the rest; LinkLabel and PageWhere build on it.
 * Description takes its own path, because the company name has to be in the text before an Arabic
 * one is shaped and broken into lines.
 */
#include "foundation/consent/texts/UserConsentLanguage.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "foundation/consent/texts/TextConverters.h"
#include "foundation/text/StringExtension.h"

namespace Inkvale {

namespace {

constexpr std::size_t LongLinkLabel = 18;
constexpr std::size_t LongCompanyName = 12;
constexpr char32_t Tah = 0x0637;

/// In visual order.
constexpr auto HebrewDescription =
    "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו Tamsel Games לש\n.תויטרפה תוינידמ תא יתארקש";

void BreakAheadOf(std::u32string& text, std::size_t position) {
    // The break goes one character ahead of `position`, so "ab Cd" with 3 becomes "ab" and " Cd".
    // A failed search gives npos or the size, and both leave the text whole.
    if (position > 0 && position < text.size()) text.insert(position - 1, 1, U'\n');
}

/// The text is in visual order, so its last line is the one that is read first.
std::string BreakArabic(std::u32string text, const std::u32string& companyName) {
    if (!companyName.empty()) BreakAheadOf(text, text.find(companyName.front()));
    // A name of 12 characters or more also gets a break behind it, searched for from the right
    // end.
    if (companyName.size() >= LongCompanyName) {
        if (const std::size_t last = text.rfind(companyName.back()); last != std::u32string::npos)
            text.insert(last + 1, 1, U'\n');
    }
    const auto tah = std::ranges::find_if(text, [](char32_t c) { return TextConverters::IsFormOf(Tah, c); });
    BreakAheadOf(text, static_cast<std::size_t>(tah - text.begin()));

    std::u32string lines;
    for (std::size_t start = 0, end = 0; end != std::u32string::npos; start = end + 1) {
        end = text.find(U'\n', start);
        // Each line is put in front of the earlier ones, so the line read first ends up on top. On
        // the last round `end` is npos, and substr takes all that remains.
        lines.insert(0, text.substr(start, end - start) + U'\n');
    }
    return Utf8::Encode(lines);
}

}  // namespace

void UserConsentLanguage::Fields(FieldVisitor& visit) {
    visit("languageIso", languageIso);
    visit("GDPRDescription", GDPRDescription);
    visit("GDPRAcceptButton", GDPRAcceptButton);
    visit("GDPRHeader", GDPRHeader);
    visit("GDPRTermsButton", GDPRTermsButton);
    visit("GDPRPrivacyButton", GDPRPrivacyButton);
    visit("GDPRPageWhere", GDPRPageWhere);
}

std::string UserConsentLanguage::Label(const std::string& text) const {
    if (languageIso == ArabicIso) return Utf8::Encode(TextConverters::ShapeArabic(Utf8::Decode(text)));
    if (languageIso == HebrewIso) return TextConverters::RightToLeft(text);
    return std::string(StringExtension::Trim(text));
}

std::string UserConsentLanguage::LinkLabel(const std::string& text) const {
    std::string label = Label(text);
    // Only the last space becomes a break, and only from 18 characters on: "Privacy Policy" has 14
    // and stays on one line. A space is a single byte in UTF-8, so it can be overwritten in place.
    if (const std::size_t space = label.rfind(' '); space != std::string::npos && Utf8::Length(label) >= LongLinkLabel)
        label[space] = '\n';
    return std::string(StringExtension::Trim(label));
}

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    // The Hebrew text is built in with its line breaks and visual order, so GDPRDescription is not
    // read for this language.
    if (languageIso == HebrewIso) return StringExtension::Replace(HebrewDescription, "Tamsel Games", companyName);
    const std::string text = StringExtension::Replace(GDPRDescription, PlaceholderCompany, companyName);
    if (languageIso == ArabicIso)
        return BreakArabic(TextConverters::ShapeArabic(Utf8::Decode(text)), Utf8::Decode(companyName));
    return std::string(StringExtension::Trim(text));
}

std::string UserConsentLanguage::PageWhere() const {
    // Line by line, as a right-to-left line is turned into visual order on its own and the lines keep their order.
    std::string text;
    for (const std::string_view line : StringExtension::Split(GDPRPageWhere, "\n"))
        text += Label(std::string(line)) + '\n';
    return text;
}

}  // namespace Inkvale
