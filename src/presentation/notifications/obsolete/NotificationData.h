#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace Inkvale::Obsolete {

/// One notification of the native helper library.
struct NotificationData {
    /// Notifications are cancelled together by this.
    std::string key;
    std::string id;
    std::string title;
    std::string description;
    DateTime fireDate;
    int daysRepeat = 0;
    /// The native class that builds a custom view.
    std::optional<std::string> customViewFactoryClassName;
};

}  // namespace Inkvale::Obsolete
