#pragma once

#include <string>
#include <string_view>

namespace Inkvale {

/// A link that the content names: an address, as "https://...", or a page that ships with the game, named by its
/// path among the shipped files, as "legal/terms.html", and found where the running program finds its assets, beside
/// a build or in an installation.
class ContentLink {
public:
    /// The address as it stands, or the page's absolute path.
    static std::string Target(std::string_view link);
    /// False, with a warning that says where the target is, when nothing on the machine can open it.
    static bool Open(std::string_view link);
    /// What to tell the player when `Open` gave false: where the target is, in the current language.
    static std::string Where(std::string_view link);
};

}  // namespace Inkvale
