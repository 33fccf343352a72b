/*
 * Exposes the settings to a FieldVisitor by name, and turns a PerfectType into the localisation
 * key of its picture by searching visualData.
 */
#include "pets/announcers/AnnouncerSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void AnnouncerSettings::PerfectsData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("spriteLocalizationKey", spriteLocalizationKey);
}

// Each data member of the class is listed here under its own name. A new setting needs its line
// too, or a visitor will not see it.
void AnnouncerSettings::Fields(FieldVisitor& visit) {
    visit("announcerTemplate", announcerTemplate);
    visit("announcersMinDelay", announcersMinDelay);
    visit("visualData", visualData);
    visit("offsetY", offsetY);
    visit("lifeTime", lifeTime);
    visit("moveCurve", moveCurve);
    visit("alphaCurve", alphaCurve);
    visit("commonAnnouncer", commonAnnouncer);
    visit("bonusLevelAnnouncer", bonusLevelAnnouncer);
    visit("bossLevelAnnouncer", bossLevelAnnouncer);
    visit("bossDefeatAnnouncer", bossDefeatAnnouncer);
    visit("bonusLevelStartDrawAnnouncer", bonusLevelStartDrawAnnouncer);
    visit("bonusLevelFinishedAnnouncer", bonusLevelFinishedAnnouncer);
    visit("fastHideAnimation", fastHideAnimation);
}

std::string AnnouncerSettings::FindSpriteLocalizationKey(PerfectType type) const {
    // The row is null when no entry has this type. That is logged but not fatal: ValueOf then
    // yields an empty key, on which QueuedAnnouncersController::CreateAnnouncer shows nothing.
    const PerfectsData* row = FindRow(visualData, &PerfectsData::type, type);
    if (!row) CustomDebug::LogFormat("Do data found for type {0} in {1}", type, Name());
    return ValueOf(row, &PerfectsData::spriteLocalizationKey);
}

}  // namespace Inkvale
