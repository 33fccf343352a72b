/*
 * Enters the concrete types of this module in `TypeRegistry`, each under a string key: figures and
 * limbs, speech bubbles, bosses, then settings. Abstract bases such as `LevelTarget` and
 * `OrdinaryLevelTarget` are left out, and so are the components that figures create themselves
 * with `Make`, such as `EnemyAnimation`.
 */
#include "targets/RegisterTargetsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "targets/LevelEnemy.h"
#include "targets/LevelHostage.h"
#include "targets/LevelTargetLink.h"
#include "targets/animation/BossEnemyAnimationNames.h"
#include "targets/animation/EnemyAnimationNames.h"
#include "targets/animation/LevelTargetAnimationNamesSettings.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/EnemyBoltreachBoss.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/stages/BossHealthBar.h"
#include "targets/bubbles/SpeechBubble.h"
#include "targets/bubbles/SpeechBubbleHelpHandler.h"
#include "targets/bubbles/SpeechBubbleLoserHandler.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"
#include "targets/settings/LevelTargetSettings.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

// Each key is a literal apart from the template argument, so renaming a class does not change its
// key. Anything that looks a type up by its key depends on the string staying as it is.
void RegisterTargetsTypes() {
    TypeRegistry::Add<LevelEnemy>("LevelEnemy");
    TypeRegistry::Add<LevelHostage>("LevelHostage");
    TypeRegistry::Add<LevelTargetLink>("LevelTargetLink");
    TypeRegistry::Add<LevelTargetLimb>("LevelTargetLimb");
    TypeRegistry::Add<LevelTargetLimbPart>("LevelTargetLimbPart");

    TypeRegistry::Add<SpeechBubble>("SpeechBubble");
    TypeRegistry::Add<SpeechBubbleHelpHandler>("SpeechBubbleHelpHandler");
    TypeRegistry::Add<SpeechBubbleLoserHandler>("SpeechBubbleLoserHandler");

    TypeRegistry::Add<EnemyBoss>("EnemyBoss");
    TypeRegistry::Add<EnemyBoltreachBoss>("EnemyBoltreachBoss");
    TypeRegistry::Add<BossHealthBar>("BossHealthBar");

    // These hold settings rather than scene figures; `LevelTargetAnimationNamesSettings`, for one,
    // supplies the names that enemies and hostages pass to their animations.
    TypeRegistry::Add<LevelTargetSettings>("LevelTargetSettings");
    TypeRegistry::Add<LevelTargetSkinsSettings>("LevelTargetSkinsSettings");
    TypeRegistry::Add<EnemyAnimationNames>("EnemyAnimationNames");
    TypeRegistry::Add<BossEnemyAnimationNames>("BossEnemyAnimationNames");
    TypeRegistry::Add<LevelTargetAnimationNamesSettings>("LevelTargetAnimationNamesSettings");
    TypeRegistry::Add<BossLevelTargetSettings>("BossLevelTargetSettings");
    TypeRegistry::Add<BossLevelSettings>("BossLevelSettings");
}

}  // namespace Inkvale
