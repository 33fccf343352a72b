/*
 * Turns each call into one journal entry and keeps no list of what is pending, so a cancel is
 * recorded whether or not its id was ever sent. The only state is the counter behind the ids,
 * which cancelling does not reset.
 */
#include "platform/desktop/RecordedNotifications.h"

#include "engine/base/Journal.h"

namespace Inkvale {

void RecordedNotifications::RegisterChannel(const NotificationChannel& channel) {
    Journal::Record(JournalKind::Notification, "channel",
                    Json::MakeObject({{"id", channel.id},
                                      {"name", channel.name},
                                      {"description", channel.description},
                                      {"importance", channel.importance}}));
}

int RecordedNotifications::Send(const SystemNotification& notification, const std::string& channelId) {
    // The counter is raised while the entry is built, so the entry and the return value agree: the
    // first send records and returns 1, the second 2.
    Journal::Record(JournalKind::Notification, "send",
                    Json::MakeObject({{"id", ++lastId},
                                      {"channel", channelId},
                                      {"title", notification.title},
                                      {"text", notification.text},
                                      {"fireTime", notification.fireTime.ToString()}}));
    return lastId;
}

void RecordedNotifications::Cancel(int id) {
    Journal::Record(JournalKind::Notification, "cancel", Json::MakeObject({{"id", id}}));
}

void RecordedNotifications::CancelAll() {
    Journal::Record(JournalKind::Notification, "cancel_all");
}

}  // namespace Inkvale
