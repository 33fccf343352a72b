/*
 * Builds a hostage's component list: the common start from `OrdinaryLevelTarget`, then a help
 * bubble, colour skin, pull effect, limb damage and animation. Unlike an enemy, it takes no
 * account of the game mode.
 */
#include "targets/LevelHostage.h"

#include "core/settings/IngameData.h"
#include "targets/LevelTarget.h"
#include "targets/animation/HostageAnimation.h"
#include "targets/animation/LevelTargetAnimationNamesSettings.h"
#include "targets/bubbles/HelpBubbleComponent.h"
#include "targets/components/LevelTargetColorSkinComponent.h"
#include "targets/components/PullLevelTargetEffectComponent.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"

namespace Inkvale {

LevelTarget::Components LevelHostage::CreateComponents() {
    Components list = CreateCommonComponents();
    list.push_back(Make<HelpBubbleComponent>());
    list.push_back(Make<LevelTargetColorSkinComponent>());
    list.push_back(Make<PullLevelTargetEffectComponent>());
    // `isBonusLevel` is current here, because `OrdinaryLevelTarget::InitializeComponents` stores
    // it before the list is rebuilt.
    if (!isBonusLevel) list.push_back(Make<LimbsVisualDamageLevelTargetComponent>());
    list.push_back(
        Make<HostageAnimation>(IngameData::Settings().levelTargetAnimationNamesSettings->hostageAnimationNames));
    return list;
}

}  // namespace Inkvale
