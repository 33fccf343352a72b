/*
 * Passes each member of a crate's record to the visitor under a text key. Key and member are tied
 * together only here, so a new member stays unknown to visitors until it has a line.
 */
#include "levels/data/BonusLevelObjectData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BonusLevelObjectData::Fields(FieldVisitor& visit) {
    visit("stageIndex", stageIndex);
    visit("linearVelocity", linearVelocity);
    visit("angularVelocity", angularVelocity);
    visit("acceleration", acceleration);
    visit("rewardType", rewardType);
    visit("currencyType", currencyType);
    visit("currencyAmount", currencyAmount);
    visit("petSkinType", petSkinType);
}

}  // namespace Inkvale
