#include "pets/announcers/AnnouncerSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AnnouncerSettings::Fields(FieldVisitor& visit) {
    visit("commonAnnouncer", commonAnnouncer);
    visit("bonusLevelAnnouncer", bonusLevelAnnouncer);
    visit("bossLevelAnnouncer", bossLevelAnnouncer);
    visit("bossDefeatAnnouncer", bossDefeatAnnouncer);
    visit("bonusLevelStartDrawAnnouncer", bonusLevelStartDrawAnnouncer);
    visit("bonusLevelFinishedAnnouncer", bonusLevelFinishedAnnouncer);
}

}  // namespace Inkvale
