/*
 * Turns a link from the content into a target that the system shell can open, and into a message
 * for the player. Open and Where both go through Target, so the attempt, the warning and the
 * message name the same place.
 */
#include "foundation/assets/ContentLink.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "platform/ISystemShell.h"
#include "platform/Platform.h"

namespace Inkvale {
namespace {

// The <cctype> tests are undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
unsigned char AsByte(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

std::string ContentLink::Target(std::string_view link) {
    // An address begins with its scheme, a letter and then letters, digits, "+", "-" or "." up to a colon.
    const std::string_view scheme = link.substr(0, link.find(':'));
    // Without a colon the scheme is the whole link, so the size test fails and "legal/terms.html"
    // is a page.
    const bool isAddress =
        scheme.size() < link.size() && !scheme.empty() && std::isalpha(AsByte(scheme.front())) &&
        std::ranges::all_of(scheme, [](char c) { return std::isalnum(AsByte(c)) || c == '+' || c == '-' || c == '.'; });
    if (isAddress) return std::string(link);
    return (Platform::Folders().shippedFiles / link).lexically_normal().string();
}

bool ContentLink::Open(std::string_view link) {
    const std::string target = Target(link);
    if (Platform::Shell().OpenUrl(target)) return true;
    Log::Warning("Nothing on this machine can open {}", target);
    return false;
}

std::string ContentLink::Where(std::string_view link) {
    return Localization::Translate("loc_page_where", Target(link));
}

}  // namespace Inkvale
