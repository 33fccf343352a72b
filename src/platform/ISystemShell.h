#pragma once

#include <string>

namespace Inkvale {

/// What the operating system does for the game outside its window.
class ISystemShell {
public:
    virtual ~ISystemShell() = default;

    /// An address, or the absolute path of a file. As on a phone, the player leaves the game for the page and comes
    /// back: both notices are raised. False, and no notice, when nothing on the machine can open it.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Keeps the screen from dimming while nobody touches it.
    virtual void SetScreenAlwaysOn(bool isAlwaysOn) = 0;
};

}  // namespace Inkvale
