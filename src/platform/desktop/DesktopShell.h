#pragma once

#include "platform/ISystemShell.h"

namespace Inkvale {

/// The browser, the clipboard and the screen saver of the desktop. Needs an open GameWindow.
class DesktopShell final : public ISystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetScreenAlwaysOn(bool isAlwaysOn) override;
};

}  // namespace Inkvale
