#pragma once

#include "platform/ISystemShell.h"

namespace Inkvale {

/// The shell where there is no window. An opened page is only logged: the notices of leaving and coming back are for
/// the test or the script to send.
class RecordedShell final : public ISystemShell {
public:
    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetScreenAlwaysOn(bool) override {}

private:
    std::string clipboard;
};

}  // namespace Inkvale
