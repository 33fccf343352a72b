/*
 * Looks up the skip button's animator controller by level type.
 */
#include "levels/settings/SkipAnimationSettings.h"

#include "engine/animation/animator/AnimatorController.h"

namespace Inkvale {

void SkipAnimationData::Fields(FieldVisitor& visit) {
    // This Fields hides the base's, so without the explicit call the base's fields would be left
    // out.
    SettingsAssetBaseData::Fields(visit);
    visit("buttonAnimationController", buttonAnimationController);
}

AnimatorController* SkipAnimationSettings::FindButtonAnimationController(LevelType levelType) const {
    const Data* row = FindData(levelType);
    return row ? row->buttonAnimationController : nullptr;
}

}  // namespace Inkvale
