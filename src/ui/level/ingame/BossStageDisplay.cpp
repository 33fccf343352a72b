/*
 * Plays one alpha animation on the boss stage's canvas group when a stage change starts and
 * another when it finishes, and supplies the boss announcers. Initialize subscribes to the two
 * events of the stage controller, and both handlers go through Fade. The tweens are tagged with
 * this object, which lets a new fade complete the one before it and lets Deinitialize kill
 * whatever still runs.
 */
#include "ui/level/ingame/BossStageDisplay.h"

#include "core/services/GameServices.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "ui/level/announcers/BossDefeatedAnnouncer.h"
#include "ui/level/announcers/BossLevelAnnouncer.h"
#include "ui/level/announcers/ShooterKillAnnouncer.h"
#include "ui/level/ingame/StagesUiHandler.h"

namespace Inkvale {

void BossData::Fields(FieldVisitor& visit) {
    visit("stagesHandler", stagesHandler);
    visit("bossLevelAnimatable", bossLevelAnimatable);
    visit("bossLevelDefeatAnimatable", bossLevelDefeatAnimatable);
    visit("heroKilledAnimatable", heroKilledAnimatable);
    visit("bossStageCanvasGroup", bossStageCanvasGroup);
    visit("bossStageFadeAnimation", bossStageFadeAnimation);
    visit("bossStageAppearAnimation", bossStageAppearAnimation);
}

// The controller is looked up once and kept, so Deinitialize unsubscribes from the same object
// that Initialize subscribed to.
BossStageDisplay::BossStageDisplay(const BossData& data, Button* skipButton)
    : data(data),
      skipButton(skipButton),
      stageController(GameServices::Instance()->LevelControllerService()->Stage()) {}

Announcers BossStageDisplay::CreateAnnouncers(AnimatorView* screen) const {
    return {
        Make<BossLevelAnnouncer>(screen, data.bossLevelAnimatable),
        Make<BossDefeatedAnnouncer>(data.bossLevelDefeatAnimatable),
        Make<ShooterKillAnnouncer>(data.heroKilledAnimatable),
    };
}

void BossStageDisplay::Initialize() {
    data.stagesHandler->Initialize();
    stageController->OnStartChangeStage.Add(this, &BossStageDisplay::StageController_OnStartChangeStage);
    stageController->OnFinishChangeStage.Add(this, &BossStageDisplay::StageController_OnFinishChangeStage);
}

void BossStageDisplay::Deinitialize() {
    // A fade that went on running would keep writing alpha to the canvas group after the display
    // has stopped.
    Tweens::Kill(this);
    data.stagesHandler->Deinitialize();
    stageController->OnStartChangeStage.RemoveAll(this);
    stageController->OnFinishChangeStage.RemoveAll(this);
}

void BossStageDisplay::Fade(const FactorAnimation& animation) {
    // Two tweens must not write the same alpha. If the change finishes while the first fade is
    // halfway, that fade jumps to its end before the appear animation begins.
    Tweens::Complete(this);
    CanvasGroup* group = data.bossStageCanvasGroup;
    animation.Play({group, [group](float alpha) { group->alpha = alpha; }}, this);
}

void BossStageDisplay::StageController_OnStartChangeStage() {
    Fade(data.bossStageFadeAnimation);
    const Ref<Animator> animator = skipButton->GetComponent<Animator>();
    // Drops a request that is still pending, so that just the one set below remains.
    animator->ResetTrigger(skipButton->animationTriggers.normal);
    animator->SetTrigger(skipButton->animationTriggers.normal);
}

}  // namespace Inkvale
