#include "platform/desktop/DesktopDevice.h"

#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

namespace Inkvale {

DeviceFacts DesktopDevice::Detect() {
    DeviceFacts facts;
    utsname system{};
    uname(&system);
    facts.model = fmt::format("Desktop {}", system.machine);
    // The consent popup reads the device's language only where the description names an API level.
    facts.operatingSystem = fmt::format("{} {} api-33", system.sysname, system.release);

    std::ifstream("/etc/machine-id") >> facts.uniqueIdentifier;
    if (facts.uniqueIdentifier.empty()) facts.uniqueIdentifier = system.nodename;

    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // "C" and "POSIX" name no language.
    if (locale && locale->language && SDL_islower(locale->language[0])) {
        facts.language = locale->language;
        facts.country = locale->country ? locale->country : "";
    }
    return facts;
}

DeviceFacts DesktopDevice::Simulated(unsigned seed) {
    return {.uniqueIdentifier = fmt::format("{:032x}", seed),
            .model = "Simulated",
            .operatingSystem = "Simulated 1.0 api-33"};
}

}  // namespace Inkvale
