/*
 * Drives the icon row from two signals, the projectile count event of the weapons and the end of a
 * stage change. Initialize fills the row from the level's projectile count and then subscribes;
 * Deinitialize kills the tweens and takes both handlers off.
 */
#include "shooting/weapons/ammo/IngameBulletsUi.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/weapons/Weapon.h"

namespace Inkvale {

void IngameBulletsUi::Data::Fields(FieldVisitor& visit) {
    visit("weaponType", weaponType);
    visit("enabledSprite", enabledSprite);
    visit("disabledSprite", disabledSprite);
    visit("disabledColor", disabledColor);
}

IngameBulletsUi::Counter::Counter(std::vector<BulletUi> bullets)
    : bullets(std::move(bullets)), stageController(GameServices::Instance()->LevelControllerService()->Stage()) {}

void IngameBulletsUi::Counter::InitializeAnimation(const VectorAnimation& scaleInAnimation,
                                                   const VectorAnimation& scaleOutAnimation) {
    for (BulletUi& bullet : bullets) bullet.InitializeAnimation(scaleInAnimation, scaleOutAnimation);
}

void IngameBulletsUi::Counter::InitializeVisual(const Data* data) {
    if (data == nullptr) return;
    for (BulletUi& bullet : bullets)
        bullet.InitializeVisual(data->enabledSprite, data->disabledSprite, data->disabledColor);
}

void IngameBulletsUi::Counter::Initialize() {
    Refill(GameServices::Instance()->LevelEnvironment()->Context()->projectilesCount);
    // This event belongs to the Weapon class and not to one weapon, so the row does not choose
    // whose count it follows.
    Weapon::OnProjectilesCountChange.Add(this, &Counter::Weapon_OnProjectilesCountChange);
    stageController->OnFinishChangeStage.Add(this, &Counter::Stage_OnFinishChangeStage);
}

void IngameBulletsUi::Counter::Deinitialize() {
    for (BulletUi& bullet : bullets) bullet.Deinitialize();
    Weapon::OnProjectilesCountChange.RemoveAll(this);
    if (stageController) stageController->OnFinishChangeStage.RemoveAll(this);
}

void IngameBulletsUi::Counter::Refill(int count) {
    for (int i = 0; i < std::ssize(bullets); ++i) {
        // With 5 icons and a count of 3, icons 0 to 2 are shown full, and 3 and 4 are hidden
        // together with their slots. A count above 5 simply fills the row.
        if (i < count) {
            bullets[i].Initialize();
        } else {
            bullets[i].Disable();
        }
    }
}

void IngameBulletsUi::Counter::Weapon_OnProjectilesCountChange(int changedCount, int delta) {
    for (BulletUi& bullet : bullets) bullet.CompleteAnimation();
    if (delta > 0) {
        Refill(delta);
    } else if (changedCount >= 0 && changedCount < std::ssize(bullets)) {
        // The count after the shot is also the index of the icon just spent: when 3 falls to 2,
        // the third icon, bullets[2], empties. The range check skips counts that have no icon.
        bullets[changedCount].ChangeState(false);
    }
}

void IngameBulletsUi::Counter::Stage_OnFinishChangeStage() {
    const auto& shooters = GameServices::Instance()->LevelControllerService()->Target()->GetShooters();
    // Only the first shooter's count is shown; without shooters the row stays as it was.
    if (!shooters.empty()) Refill(shooters.front()->ProjectilesCount());
}

}  // namespace Inkvale
