#include "platform/desktop/RecordedShell.h"

#include "engine/base/Log.h"

namespace Inkvale {

void RecordedShell::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
}

}  // namespace Inkvale
