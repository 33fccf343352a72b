/*
 * Plays sounds for one figure in answer to events: a random thud when one of its limbs collides
 * hard enough, and a scared voice when a shooter aims at it. The collision and aiming events are
 * static and reach every subscribed instance, so their handlers first compare the target with
 * their own figure. A hit ends the voice until the next Enable, while the thuds go on until
 * Disable.
 */
#include "targets/components/EnemySounds.h"

#include <array>

#include "core/keys/AudioKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/level/LevelContext.h"
#include "core/settings/IngameData.h"
#include "foundation/collections/ArrayExtension.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/shooter/ShooterEnemyAiming.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LimbsVisualDamageLevelTargetComponent.h"

namespace Inkvale {

namespace {

constexpr std::array LimbsCollisionKeys{
    AudioKeys::Ingame::HUMANLITTLEOBJECTS01, AudioKeys::Ingame::HUMANLITTLEOBJECTS02,
    AudioKeys::Ingame::HUMANLITTLEOBJECTS03, AudioKeys::Ingame::HUMANLITTLEOBJECTS04,
    AudioKeys::Ingame::HUMANLITTLEOBJECTS05};
constexpr float BonusLevelVoiceVolume = 0.5f;

}  // namespace

void EnemySounds::Enable() {
    LimbsVisualDamageLevelTargetComponent::OnMonolithCollision.Add(this,
                                                                   &EnemySounds::VisualDamage_OnMonolithCollision);
    ShooterEnemyAiming::OnAimAtEnemy.Add(this, &EnemySounds::Aiming_OnAimAtEnemy);
    levelTarget->OnHitted.Add(this, &EnemySounds::LevelTarget_OnHitted);
}

void EnemySounds::Disable() {
    LimbsVisualDamageLevelTargetComponent::OnMonolithCollision.RemoveAll(this);
    ShooterEnemyAiming::OnAimAtEnemy.RemoveAll(this);
    levelTarget->OnHitted.RemoveAll(this);
}

void EnemySounds::VisualDamage_OnMonolithCollision(LevelTargetLimb* limb, float damage) {
    // Damage equal to the threshold already makes a sound; only less is silent.
    if (limb->ParentEnemy() != levelTarget || damage < IngameData::Settings().levelTarget->limbDamageForCollisionSound)
        return;
    SoundManager::Instance()->PlayOneShot(ArrayExtension::RandomObject(LimbsCollisionKeys));
}

void EnemySounds::Aiming_OnAimAtEnemy(LevelTarget* target) {
    // The guid of the last voice is checked so that repeated aim events don't start a second one
    // over it.
    if (target == nullptr || target != levelTarget || target->IsBoss() ||
        SoundManager::Instance()->IsActive(aimingSoundGuid))
        return;

    const float volume = TargetUtility::LoadedLevel().isBonusLevel ? BonusLevelVoiceVolume : 1.0f;
    aimingSoundGuid = SoundManager::Instance()->PlayOneShot(SoundGroupKeys::RandomScaryEnemiesKey(), volume);
}

void EnemySounds::LevelTarget_OnHitted() {
    // The collision listener stays, because a felled body can still strike walls.
    ShooterEnemyAiming::OnAimAtEnemy.RemoveAll(this);
    levelTarget->OnHitted.RemoveAll(this);
}

}  // namespace Inkvale
