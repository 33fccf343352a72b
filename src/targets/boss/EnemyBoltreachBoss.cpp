/*
 * Moves this boss between stages by teleport: it shakes the camera, holds the body still,
 * recolours the skeleton's slots and raises OnAppeared once the boss is back in view.
 * StartStageChange makes the body kinematic and turns the limbs off, and FinishStageChange gives
 * both back, so a change that starts has to be finished. The colour tweens share colorTweenId,
 * which lets a new change or the end of the game stop them together. BossAnimationBase, one of the
 * components made here, answers OnAppeared with a greeting or mockery.
 */
#include "targets/boss/EnemyBoltreachBoss.h"

#include "core/animation/CameraShakeSettings.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/camera/IngameCamera.h"
#include "levels/data/StageLevelObjectData.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/animation/BossAnimationBase.h"
#include "targets/animation/BossEnemyAnimationNames.h"
#include "targets/animation/LevelTargetAnimationNamesSettings.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/stages/BossHitStageLevelTargetComponent.h"
#include "targets/limbs/LimbsLaserLevelTargetComponent.h"
#include "targets/limbs/LimbsVisualDamageBoltreachLevelsLevelTarget.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

namespace Inkvale {

void EnemyBoltreachBoss::StartStageChange(const StageLevelObjectData& data, int stage) {
    EnemyBossGeneric::StartStageChange(data, stage);
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->bossStageChange);

    // Leftover speed has to go, because a kinematic body still moves by its own velocity and would
    // drift during the change.
    ResetRigidbodyMovement();
    StandRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
    SetLimbsEnabled(false);
    // The effects belong at the boss's centre, not its root, so the offset between them is added
    // to the new place. A root at (0, 0), a centre at (0, 2) and a new place of (5, 1) give (5,
    // 3).
    PlayTeleportEffects(data.position + CenterPosition() - transform->Position(), stage == 0);

    const BossLevelTargetSettings& settings = *IngameData::Settings().bossLevelTargetSettings;
    const Callback<Color> setColor{this, &EnemyBoltreachBoss::SetSlotsColor};
    // Tweens of an earlier change would otherwise go on writing the same colour as the new ones.
    Tweens::Kill(&colorTweenId);
    // The first stage has no earlier place to fade from, so the boss starts out clear.
    if (stage == 0) {
        SetSlotsColor(Color::Clear());
    } else {
        settings.bossFadeAnimation.Play(setColor, &colorTweenId);
    }
    // Only the appearance carries the callback, so the end of the fade does not raise OnAppeared.
    settings.bossAppearAnimation.Play(setColor, &colorTweenId, {this, [this] { OnAppeared.Raise(); }});
}

void EnemyBoltreachBoss::FinishStageChange(int stage) {
    SetLimbsEnabled(true);
    if (Rigidbody2D* body = StandRigidbody()) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        // Nothing fells a boss that has tipped over, so it must not tip.
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    }
    EnemyBossGeneric::FinishStageChange(stage);
}

void EnemyBoltreachBoss::FinishGame() {
    // A tween left running would go on setting the slots' colour after the game has ended.
    Tweens::Kill(&colorTweenId);
    EnemyBossGeneric::FinishGame();
}

void EnemyBoltreachBoss::ApplyRagdoll() {
    // A boss that still has stages to fight stays on its feet; a ragdoll asked for before the
    // defeat is ignored.
    if (isDefeated) EnemyBossGeneric::ApplyRagdoll();
}

LevelTarget::Components EnemyBoltreachBoss::CreateComponents() {
    Components list = CreateCommonComponents(Make<LimbsVisualDamageBoltreachLevelsLevelTarget>());
    list.push_back(Make<RagdollLevelTargetComponent>());
    list.push_back(Make<LimbsLaserLevelTargetComponent>());
    // The base animation is enough here: this boss teleports, so it needs no clips for flying in
    // and out.
    list.push_back(
        Make<BossAnimationBase>(IngameData::Settings().levelTargetAnimationNamesSettings->boltreachBossAnimationNames));
    list.push_back(Make<BossHitStageLevelTargetComponent>());
    return list;
}

// The setting's name says without, yet it is what this boss gives as its skin with bounding boxes.
const std::string& EnemyBoltreachBoss::SkinWithBoundingBoxesName() const {
    return IngameData::Settings().bossLevelTargetSettings->boltreachBossSkinWithoutBoundingBoxes;
}

const std::vector<std::string>& EnemyBoltreachBoss::AvailableSkins() const {
    return IngameData::Settings().bossLevelTargetSettings->boltreachBossSkins;
}

void EnemyBoltreachBoss::PlayTeleportEffects(Vector3 destination, bool isFirstStage) {
    const BossLevelSettings& settings = *IngameData::Settings().bossLevelSettings;
    if (!isFirstStage) {
        // The centre is read when the effect plays, not when it is scheduled, so the fade shows
        // where the boss is at that moment.
        const auto fade = [this] { TargetUtility::PlayEffect(EffectKeys::FxTeleportFade, CenterPosition()); };
        Scheduler::Instance()->CallMethodWithDelay(this, fade, settings.fadeOutBossEffectdelay);
    }

    // The destination and the stage flag are captured by value, as this runs after the arguments
    // are gone.
    const auto appear = [destination, isFirstStage] {
        TargetUtility::PlayEffect(isFirstStage ? EffectKeys::FxTeleportBossFirstAppear : EffectKeys::FxTeleportAppear,
                                  destination);
        SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::PORTAL);
    };
    // Both delays count from the same call: with 0.2 for the fade and 0.5 here, the appearance
    // follows the fade by 0.3 seconds.
    Scheduler::Instance()->CallMethodWithDelay(this, appear, settings.bossAppearEffectDelay);
}

}  // namespace Inkvale
