/*
 * Turns each OnPerfectReceived into an entry in the queue of the target that was hit. The base
 * class counts the entries down on update and passes each due one to Show, which creates the
 * picture and remembers it so that Deinitialize can end it.
 */
#include "pets/announcers/LevelAnnouncersController.h"

#include <utility>

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/perfects/PerfectsManager.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

bool LevelAnnouncersController::IsEnabled() {
    return CustomPreferenceStore::GetBool(PrefsKeys::AbTest::UaAnnouncersEnabled, true);
}

void LevelAnnouncersController::SetEnabled(bool value) {
    CustomPreferenceStore::SetBool(PrefsKeys::AbTest::UaAnnouncersEnabled, value);
}

void LevelAnnouncersController::Initialize() {
    QueuedAnnouncersController::Initialize();
    PerfectsManager::OnPerfectReceived.Add(this, &LevelAnnouncersController::Perfects_OnPerfectReceived);
}

void LevelAnnouncersController::Deinitialize() {
    // The base stops the updates first, so no new picture can join the list while it is emptied.
    QueuedAnnouncersController::Deinitialize();
    PerfectsManager::OnPerfectReceived.RemoveAll(this);
    for (Levels::Announcer* announcer : std::exchange(activeAnnouncers, {})) {
        if (announcer) announcer->Deinitialize();
    }
}

const AnnouncerSettings& LevelAnnouncersController::Settings() const {
    return *IngameData::Settings().announcerSettings;
}

void LevelAnnouncersController::Show(const DelayData& entry) {
    // The switch is read when an entry falls due, not when it is queued. While it is off, entries
    // are still used up, without a picture.
    if (IsEnabled()) activeAnnouncers.push_back(CreateAnnouncer(entry));
}

void LevelAnnouncersController::Perfects_OnPerfectReceived(PerfectType type, Vector3 position, LevelTarget* target) {
    std::deque<DelayData>& queue = QueueOf(target);
    // Only the front entry counts down, so a delay runs from the showing before it. With a minimum
    // delay of 0.5, three hits queued together show at about 0.1, 0.6 and 1.1 seconds.
    queue.push_back({type, queue.empty() ? FirstAnnouncerDelay : Settings().announcersMinDelay, position});
}

}  // namespace Inkvale
