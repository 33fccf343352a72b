/*
 * Routes the ready signal of every banner to one method that shows the sender and hides the rest.
 */
#include "ui/level/announcers/AnnouncerHandler.h"

#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

void AnnouncerHandler::Initialize() {
    for (const auto& announcer : announcers) {
        announcer->OnReady.Add(this, &AnnouncerHandler::Announcer_OnReady);
        announcer->Hide();
    }
}

void AnnouncerHandler::Deinitialize() {
    for (const auto& announcer : announcers) {
        announcer->OnReady.RemoveAll(this);
        announcer->Deinitialize();
    }
}

void AnnouncerHandler::Announcer_OnReady(Announcer* ready) {
    // With banners A, B and C, a signal from B hides A, shows B and hides C.
    for (const auto& announcer : announcers) announcer.get() == ready ? announcer->Show() : announcer->Hide();
}

}  // namespace Inkvale
