/*
 * Turns the collected fields into a notification, once the required three are set.
 */
#include "presentation/notifications/obsolete/NotificationDataBuilder.h"

#include <stdexcept>

namespace Inkvale::Obsolete {

NotificationData NotificationDataBuilder::Build() const {
    const auto required = [](const std::optional<std::string>& value, const char* name) {
        // Only a field that was never set throws; an empty text passes.
        return value ? *value : throw std::invalid_argument(name);
    };
    NotificationData built = data;
    built.key = required(key, "Key");
    built.id = required(id, "Id");
    built.title = required(title, "Title");
    return built;
}

}  // namespace Inkvale::Obsolete
