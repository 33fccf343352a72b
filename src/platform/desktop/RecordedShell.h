#pragma once

#include "platform/ISystemShell.h"

namespace Inkvale {

/// The shell where there is no window. An opened page is only logged, and counts as opened where the desktop's
/// opener is on PATH; the notices of leaving and coming back are for the test or the script to send.
class RecordedShell final : public ISystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetScreenAlwaysOn(bool) override {}

private:
    std::string clipboard;
};

}  // namespace Inkvale
