/*
 * Builds the level controllers once and then runs them as a group. The constructor makes each one,
 * puts them into one ordered list, and picks out of it those that can return to an initial state
 * and those that report level states. `Initialize`, `Deinitialize` and `ReturnToInitialState` then
 * walk these lists from front to back. States reported by a controller go through `Relay`, which
 * is attached only between `Initialize` and `Deinitialize`.
 */
#include "levels/controllers/LevelControllerService.h"

#include "levels/controllers/LevelMotionWin.h"
#include "levels/controllers/LevelPathController.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelSoundProjectileController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "pets/announcers/LevelAnnouncersController.h"
#include "pets/announcers/LevelCurrencyAnnouncersController.h"
#include "pets/announcers/LevelSkullAnnouncersController.h"
#include "pets/announcers/LevelSoulTrailController.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelPetCollectController.h"
#include "pets/currency/CurrencyObjectsLevelController.h"
#include "pets/currency/LevelCurrencyCollectController.h"
#include "pets/currency/LevelExtraCurrencyController.h"
#include "pets/currency/LevelSkullCollectController.h"
#include "pets/input/PetsInputLevelController.h"
#include "shooting/input/DrawModeBonusLevelController.h"
#include "shooting/input/DrawModeBossLevelController.h"
#include "shooting/input/DrawModeUsualLevelController.h"
#include "shooting/input/ShootersBoltreachInputLevelController.h"
#include "shooting/input/ShootersInputLevelController.h"

namespace Inkvale {

// The order of creation matters where one controller is handed to another: the getters return what
// the fields hold at that moment, so a controller asked for too early would be passed on as null.
LevelControllerService::LevelControllerService(ILevelEnvironment* levelEnvironment,
                                               IPlayerStatisticService* playerStatistic) {
    projectile = Make<LevelProjectileController>();
    target = Make<LevelTargetController>();
    // Needs `target`, made just above.
    path = Make<LevelPathController>(Target());
    physicalObjects = Make<LevelPhysicalObjectsController>();
    motionWin = Make<LevelMotionWin>();
    stage = Make<LevelStageController>();
    projectilesSound = Make<LevelSoundProjectileController>(Projectile());
    announcer = Make<LevelAnnouncersController>();
    skullAnnouncer = Make<LevelSkullAnnouncersController>();
    extraCurrency = Make<LevelExtraCurrencyController>(playerStatistic);
    currencyCollector = Make<LevelCurrencyCollectController>();
    levelPetCollector = Make<BonusLevelPetCollectController>();
    skullCollector = Make<LevelSkullCollectController>();
    soulTrailController = Make<LevelSoulTrailController>();
    // Qualified because the inherited getter of the same name hides the type here.
    bonusLevelController = Make<Inkvale::BonusLevelController>(levelEnvironment);
    // Takes both the path and the bonus controller, so it must stay below the two. In the list
    // further down it comes ahead of them, so its `Initialize` runs before theirs and must not
    // count on their being ready for the new level.
    shootersInput = Make<ShootersInputLevelController>(Path(), BonusLevelController());
    usualDrawController = Make<DrawModeUsualLevelController>(levelEnvironment);
    bossDrawController = Make<DrawModeBossLevelController>(levelEnvironment);
    bonusDrawController = Make<DrawModeBonusLevelController>(levelEnvironment);
    lineInput = Make<ShootersBoltreachInputLevelController>();
    levelCurrencyAnnouncers = Make<LevelCurrencyAnnouncersController>();
    petsInputLevelController = Make<Inkvale::PetsInputLevelController>();
    currencyObjectsLevelController = Make<Inkvale::CurrencyObjectsLevelController>();

    // This is also the order in which they hear shared events: projectiles are gone before a stage changes.
    controllers = {MotionWin(),
                   Projectile(),
                   Target(),
                   Announcer(),
                   SkullAnnouncer(),
                   ExtraCurrency(),
                   ShootersInput(),
                   CurrencyCollector(),
                   LevelPetCollector(),
                   SkullCollector(),
                   ProjectilesSound(),
                   Path(),
                   Stage(),
                   BonusLevelController(),
                   PhysicalObjects(),
                   UsualDrawController(),
                   BossDrawController(),
                   BonusDrawController(),
                   LineInput(),
                   LevelCurrencyAnnouncers(),
                   PetsInputLevelController(),
                   CurrencyObjectsLevelController(),
                   SoulTrailController()};
    // Sorts by what each controller implements: the cast gives null for one that lacks the
    // interface. A controller may land in both lists or in neither, and both keep the order of
    // `controllers`. A new controller that implements either interface is picked up here without
    // further wiring.
    for (ILevelController* controller : controllers) {
        if (auto* returnable = dynamic_cast<IInitialStateReturn*>(controller))
            stateReturnableControllers.push_back(returnable);
        if (auto* reporter = dynamic_cast<ILevelStateChangeReporter*>(controller))
            levelStateReporters.push_back(reporter);
    }
}

// Subscribes only after every controller is initialised, so a state reported during that first
// loop is not relayed, and listeners never hear of a new state from a half-prepared set.
void LevelControllerService::Initialize() {
    for (ILevelController* controller : controllers) controller->Initialize();
    for (ILevelStateChangeReporter* reporter : levelStateReporters)
        reporter->OnLevelStateChanged.Add(this, &LevelControllerService::Relay);
}

// Runs in the same order as `Initialize`, not in reverse. The subscriptions go last, so a state
// reported while the controllers shut down is still relayed.
void LevelControllerService::Deinitialize() {
    for (ILevelController* controller : controllers) controller->Deinitialize();
    for (ILevelStateChangeReporter* reporter : levelStateReporters) reporter->OnLevelStateChanged.RemoveAll(this);
}

// Touches only the controllers that implement `IInitialStateReturn`; the subscriptions and the
// other controllers stay as they are.
void LevelControllerService::ReturnToInitialState() {
    for (IInitialStateReturn* controller : stateReturnableControllers) controller->ReturnToInitialState();
}

}  // namespace Inkvale
