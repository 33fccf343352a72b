/*
 * Builds an enemy's component list and decides whether it has a colour. On an aiming level no
 * colour data is asked for and the colour is `None`; elsewhere both come from `LevelTarget`. The
 * list depends on `levelMode`, which `OrdinaryLevelTarget` stores before it has the list built.
 */
#include "targets/LevelEnemy.h"

#include "core/enums/GameMode.h"
#include "core/level/GameModeExtension.h"
#include "core/settings/IngameData.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/animation/EnemyAnimation.h"
#include "targets/animation/LevelTargetAnimationNamesSettings.h"
#include "targets/bubbles/LoserBubbleComponent.h"
#include "targets/components/LevelTargetColorSkinComponent.h"
#include "targets/components/LevelTargetHighlightComponent.h"
#include "targets/components/PullLevelTargetEffectComponent.h"
#include "targets/limbs/LimbsVisualDamageBoltreachLevelsLevelTarget.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"
#include "targets/ragdoll/PullObjectRagdollApplyLevelTargetComponent.h"

namespace Inkvale {

bool LevelEnemy::ShouldLoadColorData() const {
    return !TargetUtility::IsAimingLevel();
}

ShooterColorType LevelEnemy::ColorType() const {
    // With no level context `IsAimingLevel` is false, so the base is asked then too.
    return ShouldLoadColorData() ? LevelTarget::ColorType() : ShooterColorType::None;
}

LevelTarget::Components LevelEnemy::CreateComponents() {
    Components list = CreateCommonComponents();
    list.push_back(Make<LevelTargetColorSkinComponent>());
    list.push_back(Make<LevelTargetHighlightComponent>());
    list.push_back(Make<PullObjectRagdollApplyLevelTargetComponent>());
    list.push_back(Make<PullLevelTargetEffectComponent>());
    list.push_back(Make<LoserBubbleComponent>());
    // Exactly one of the two limb damage components is added: `Draw` gets the first, every other
    // mode the second.
    if (levelMode == GameMode::Draw) {
        list.push_back(Make<LimbsVisualDamageLevelTargetComponent>());
    } else {
        list.push_back(Make<LimbsVisualDamageBoltreachLevelsLevelTarget>());
    }
    list.push_back(Make<EnemyAnimation>(IngameData::Settings().levelTargetAnimationNamesSettings->enemyAnimationNames));
    return list;
}

void LevelEnemy::RefreshVisualColor() {
    // The base only logs, and its first complaint is about figures that should load no colour
    // data, so these modes skip it.
    if (!GameModeExtension::IsBoltreachLiveOps(CurrentGameMode())) LevelTarget::RefreshVisualColor();
}

}  // namespace Inkvale
