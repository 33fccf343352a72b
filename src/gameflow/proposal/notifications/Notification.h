#pragma once

#include "foundation/data/NotificationData.h"

namespace Inkvale {

/// A reminder that the game may ask for when it goes to the background.
class Notification {
public:
    Notification(std::string id, std::string text) : id(std::move(id)), text(std::move(text)) {}
    virtual ~Notification() = default;

    const std::string& Id() const { return id; }
    virtual bool AllowToRegister() const = 0;
    virtual DateTime FireDateTime() const = 0;
    /// It is shown once and has no title.
    NotificationData GenerateData() const {
        return {.notificationId = id, .notificationText = text, .fireDate = FireDateTime(), .notificationShowCount = 1};
    }

private:
    std::string id;
    std::string text;
};

}  // namespace Inkvale
