/*
 * Passes to the visitor what can be known of a level without loading its body; the keys here are
 * the names by which a visitor knows the values.
 */
#include "levels/data/LevelHeader.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void LevelHeader::Fields(FieldVisitor& visit) {
    visit("title", title);
    visit("mode", mode);
    visit("isDisabled", isDisabled);
    visit("projectilesCount", projectilesCount);
    visit("weaponType", weaponType);
    visit("levelType", levelType);
    visit("stagesCount", stagesCount);
    visit("stageProjectilesCount", stageProjectilesCount);
}

}  // namespace Inkvale
