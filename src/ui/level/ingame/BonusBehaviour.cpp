/*
 * Runs the screen of a bonus level on top of the base behaviour. Initialize lets the base start
 * first, then shows the top HUD, hides the controls that a bonus level does without, and sets up
 * two helpers: one for the HUD's currency amounts and one for the level's effects. Deinitialize
 * stops both helpers and the HUD before the base. The announcers are built from the transforms in
 * bonusData.
 */
#include "ui/level/ingame/BonusBehaviour.h"

#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/bonus/BonusLevelVfxHelper.h"
#include "pets/bonus/UiHudCurrencyAmountController.h"
#include "presentation/hud/UiHudTop.h"
#include "ui/level/announcers/BonusLevelAnnouncer.h"
#include "ui/level/announcers/BonusLevelCollectPetAnnouncer.h"
#include "ui/level/announcers/BonusLevelStartDrawAnnouncer.h"
#include "ui/level/ingame/IngameScreen.h"
#include "ui/level/ingame/StagesUiHandler.h"

namespace Inkvale {

void BonusBehaviour::BonusData::Fields(FieldVisitor& visit) {
    visit("bonusLevelAnimatable", bonusLevelAnimatable);
    visit("startDrawAnnouncer", startDrawAnnouncer);
    visit("finishLevelAnimatable", finishLevelAnimatable);
    visit("collectPetAnimatable", collectPetAnimatable);
}

void BonusBehaviour::Initialize() {
    BaseIngameScreenBehaviour::Initialize();
    UiHudTop& hud = *screen->Hud();
    hud.sceneObject->SetActive(true);
    // Hidden after the base has started, so these elements end up off whatever state the base left
    // them in.
    data.reloadButton->sceneObject->SetActive(false);
    data.levelNumberText->sceneObject->SetActive(false);
    data.stagesHandler->sceneObject->SetActive(false);
    data.pauseButton->sceneObject->SetActive(false);

    // From here on the counters follow the rewards that fly to them, not the balances.
    hud.InitializeCurrencyRefresh(false);
    // The HUD's own refresh is open just long enough for this one draw, and is closed again before
    // amountController starts on the same HUD.
    hud.RefreshCurrencyVisual(0.0f);
    hud.DeinitializeCurrencyRefresh();
    // Made on the first Initialize and then reused, whereas vfxHelper is made anew each time
    // because it takes the bonus controller of that moment.
    if (!amountController) amountController = Make<UiHudCurrencyAmountController>(&hud);
    amountController->Initialize();

    vfxHelper =
        Make<BonusLevelVfxHelper>(GameServices::Instance()->LevelControllerService()->BonusLevelController(), screen);
    vfxHelper->Initialize();
}

void BonusBehaviour::Deinitialize() {
    screen->Hud()->DeinitializeCurrencyRefresh();
    // Both helpers are null until Initialize has run.
    if (vfxHelper) vfxHelper->Deinitialize();
    if (amountController) amountController->Deinitialize();
    screen->Hud()->Deinitialize();
    BaseIngameScreenBehaviour::Deinitialize();
}

Announcers BonusBehaviour::AvailableAnnouncers() {
    return {
        Make<BonusLevelAnnouncer>(screen, bonusData.bonusLevelAnimatable),
        Make<BonusLevelStartDrawAnnouncer>(bonusData.startDrawAnnouncer),
        Make<BonusLevelFinishedAnnouncer>(bonusData.finishLevelAnimatable),
        Make<BonusLevelCollectPetAnnouncer>(bonusData.collectPetAnimatable),
    };
}

}  // namespace Inkvale
