/*
 * Logs the address and answers by whether an opener can be found, without handing it the address.
 */
#include "platform/desktop/RecordedShell.h"

#include "engine/base/Log.h"
#include "platform/desktop/DesktopOpener.h"

namespace Inkvale {

bool RecordedShell::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    return DesktopOpener::Find().has_value();
}

}  // namespace Inkvale
