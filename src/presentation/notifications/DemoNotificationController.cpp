/*
 * Wires four test buttons to the shared notification manager, so that registering and clearing can
 * be tried by hand. The handlers are added on enabling and removed on disabling, while the manager
 * is initialised in `Start`. Each registering button has a fixed id, so another press is refused
 * while that id is registered; the clear button frees all of them.
 */
#include "presentation/notifications/DemoNotificationController.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "presentation/notifications/NotificationManager.h"

namespace Inkvale {

namespace {

void Register(const std::string& id, int minutesFromNow, int days) {
    NotificationManager::Instance()->RegisterLocalNotification({.notificationId = id,
                                                                .notificationText = "Test notification text",
                                                                .fireDate = DateTime::Now().AddMinutes(minutesFromNow),
                                                                .notificationShowCount = days});
}

}  // namespace

void DemoNotificationController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("inMinuteButton", inMinuteButton);
    visit("inHourButton", inHourButton);
    visit("dailyButton", dailyButton);
    visit("clearButton", clearButton);
}

void DemoNotificationController::Start() {
    NotificationManager::Instance()->Initialize();
}

void DemoNotificationController::OnEnable() {
    inMinuteButton->OnClick.Add(this, [] { Register("testId0", 1, 1); });
    inHourButton->OnClick.Add(this, [] { Register("testId1", 60, 1); });
    // Due first a minute from now and then at that time on the six following days, unless the
    // manager moves or refuses a date.
    dailyButton->OnClick.Add(this, [] { Register("testId2", 1, 7); });
    clearButton->OnClick.Add(this, [] { NotificationManager::Instance()->ClearAllNotifications(); });
}

void DemoNotificationController::OnDisable() {
    for (Button* button : {inMinuteButton, inHourButton, dailyButton, clearButton}) {
        if (button != nullptr) button->OnClick.RemoveAll(this);
    }
}

}  // namespace Inkvale
