/*
 * Presents the graphics rows and the reward indexes to a field visitor by name, and draws one of
 * those indexes at random.
 */
#include "core/settings/LevelGraphicSettings.h"

#include "engine/base/Fields.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

void LevelGraphicSettings::Data::Fields(FieldVisitor& visit) {
    visit("mode", mode);
    visit("chapterIndex", chapterIndex);
    visit("colorProfileIndex", colorProfileIndex);
}

void LevelGraphicSettings::Fields(FieldVisitor& visit) {
    visit("graphicsData", graphicsData);
    visit("rewardDataProposalForcemeterIndexes", rewardDataProposalForcemeterIndexes);
}

// The result is an element of the list, not a position in it: with {4, 7} it is 4 or 7.
int LevelGraphicSettings::RandomForcemeterRewardIndex() const {
    return ArrayExtension::RandomObject(rewardDataProposalForcemeterIndexes);
}

}  // namespace Inkvale
