#pragma once

#include "presentation/notifications/obsolete/NotificationData.h"

namespace Inkvale::Obsolete {

/// Fills a notification field by field. It shows on one day unless told otherwise.
class NotificationDataBuilder {
public:
    NotificationDataBuilder& SetKey(std::string value) { return Set(key, std::move(value)); }
    NotificationDataBuilder& SetId(std::string value) { return Set(id, std::move(value)); }
    NotificationDataBuilder& SetTitle(std::string value) { return Set(title, std::move(value)); }
    NotificationDataBuilder& SetDescription(std::string value) { return Set(data.description, std::move(value)); }
    NotificationDataBuilder& SetFireDate(DateTime value) { return Set(data.fireDate, value); }
    NotificationDataBuilder& SetDaysRepeat(int value) { return Set(data.daysRepeat, value); }
    NotificationDataBuilder& SetCustomViewFactoryClassName(std::string value) {
        return Set(data.customViewFactoryClassName, std::move(value));
    }

    /// Throws `std::invalid_argument` naming the first of "Key", "Id" and "Title" that was not set.
    NotificationData Build() const;

private:
    NotificationDataBuilder& Set(auto& field, auto value) {
        field = std::move(value);
        return *this;
    }

    std::optional<std::string> key;
    std::optional<std::string> id;
    std::optional<std::string> title;
    NotificationData data{.daysRepeat = 1};
};

}  // namespace Inkvale::Obsolete
