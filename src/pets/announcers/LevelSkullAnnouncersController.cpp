/*
 * Queues a LeagueKill picture at the head of each killed enemy, provided that kills pay skulls.
 * The base class handles the waiting and the showing, using the skull settings chosen here.
 */
#include "pets/announcers/LevelSkullAnnouncersController.h"

#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/extensions/LevelTargetLimbsUtil.h"
#include "levels/perfects/PerfectType.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void LevelSkullAnnouncersController::Initialize() {
    QueuedAnnouncersController::Initialize();
    LevelProgressObserver::OnKillEnemy.Add(this, &LevelSkullAnnouncersController::Progress_OnKillEnemy);
}

void LevelSkullAnnouncersController::Deinitialize() {
    QueuedAnnouncersController::Deinitialize();
    LevelProgressObserver::OnKillEnemy.RemoveAll(this);
}

const AnnouncerSettings& LevelSkullAnnouncersController::Settings() const {
    return *IngameData::Settings().skullAnnouncerSettings;
}

void LevelSkullAnnouncersController::Progress_OnKillEnemy(LevelTarget* enemy) {
    // Checked at each kill, so a kill that does not pay leaves nothing in the queue.
    if (!LevelPayRules::PaysForEachKill(CurrencyType::Skulls)) return;
    // The place is fixed at the moment of the kill, so the picture does not depend on where the
    // enemy is when the delay ends.
    const Vector3 position = LevelTargetLimbsUtil::FindLimbPosition(enemy, headLimbName, enemy->transform->Position());
    // The first entry waits the full minimum delay too.
    QueueOf(enemy).push_back({PerfectType::LeagueKill, Settings().announcersMinDelay, position});
}

}  // namespace Inkvale
