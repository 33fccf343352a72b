/*
 * Gives the rest of the game one access point to the controllers of a level, and owns them. An
 * implementing class fills the protected fields, and callers reach the controllers through getters
 * that hand out plain pointers. As the service is itself a level controller, a state reporter and
 * something that can return to its initial state, callers can drive the whole set and listen to
 * its states through this one object.
 */
#pragma once

#include <memory>

#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"
#include "levels/controllers/ILevelStateChangeReporter.h"

namespace Inkvale {

// Forward declarations are enough here, because the getters only pass pointers on. Code that calls
// into a controller must include that controller's own header.
class BonusLevelController;
class BonusLevelPetCollectController;
class CurrencyObjectsLevelController;
class DrawModeBonusLevelController;
class DrawModeBossLevelController;
class DrawModeUsualLevelController;
class LevelAnnouncersController;
class LevelCurrencyAnnouncersController;
class LevelCurrencyCollectController;
class LevelExtraCurrencyController;
class LevelMotionWin;
class LevelPathController;
class LevelPhysicalObjectsController;
class LevelProjectileController;
class LevelSkullAnnouncersController;
class LevelSkullCollectController;
class LevelSoulTrailController;
class LevelSoundProjectileController;
class LevelStageController;
class LevelTargetController;
class PetsInputLevelController;
class ShootersBoltreachInputLevelController;
class ShootersInputLevelController;

/// The per-level controllers, which stay the same objects for the whole run. It passes each of its operations on to
/// them, and relays the states that they report.
class ILevelControllerService : public ILevelController, public IInitialStateReturn, public ILevelStateChangeReporter {
public:
    // The getters lend the pointer and leave ownership with the service, so callers must not
    // delete it. Each gives null until its field has been filled, which matters while the
    // controllers are being built from one another.
    LevelProjectileController* Projectile() const { return projectile.get(); }
    LevelTargetController* Target() const { return target.get(); }
    LevelPhysicalObjectsController* PhysicalObjects() const { return physicalObjects.get(); }
    LevelAnnouncersController* Announcer() const { return announcer.get(); }
    LevelSkullAnnouncersController* SkullAnnouncer() const { return skullAnnouncer.get(); }
    LevelMotionWin* MotionWin() const { return motionWin.get(); }
    LevelStageController* Stage() const { return stage.get(); }
    LevelExtraCurrencyController* ExtraCurrency() const { return extraCurrency.get(); }
    ShootersInputLevelController* ShootersInput() const { return shootersInput.get(); }
    LevelCurrencyCollectController* CurrencyCollector() const { return currencyCollector.get(); }
    BonusLevelPetCollectController* LevelPetCollector() const { return levelPetCollector.get(); }
    LevelSkullCollectController* SkullCollector() const { return skullCollector.get(); }
    LevelSoulTrailController* SoulTrailController() const { return soulTrailController.get(); }
    LevelSoundProjectileController* ProjectilesSound() const { return projectilesSound.get(); }
    LevelPathController* Path() const { return path.get(); }
    // Inside this class the plain name means the getter, which hides the type of the same name.
    // The `Inkvale::` in front picks the type, and the same goes for the pets input and currency
    // objects controllers below.
    Inkvale::BonusLevelController* BonusLevelController() const { return bonusLevelController.get(); }
    DrawModeUsualLevelController* UsualDrawController() const { return usualDrawController.get(); }
    DrawModeBossLevelController* BossDrawController() const { return bossDrawController.get(); }
    DrawModeBonusLevelController* BonusDrawController() const { return bonusDrawController.get(); }
    ShootersBoltreachInputLevelController* LineInput() const { return lineInput.get(); }
    LevelCurrencyAnnouncersController* LevelCurrencyAnnouncers() const { return levelCurrencyAnnouncers.get(); }
    Inkvale::PetsInputLevelController* PetsInputLevelController() const { return petsInputLevelController.get(); }
    Inkvale::CurrencyObjectsLevelController* CurrencyObjectsLevelController() const {
        return currencyObjectsLevelController.get();
    }

protected:
    // Filled by the derived class. A `shared_ptr` settles how to delete its object when it is
    // first given one, so these fields can be declared and destroyed where the controller types
    // are incomplete; a `unique_ptr` with its default deleter would need the full types at
    // destruction. A new controller needs a field and a getter here, and must also be created and
    // put in the list of `LevelControllerService`, or it will not be initialised with the others.
    std::shared_ptr<LevelProjectileController> projectile;
    std::shared_ptr<LevelTargetController> target;
    std::shared_ptr<LevelPhysicalObjectsController> physicalObjects;
    std::shared_ptr<LevelAnnouncersController> announcer;
    std::shared_ptr<LevelSkullAnnouncersController> skullAnnouncer;
    std::shared_ptr<LevelMotionWin> motionWin;
    std::shared_ptr<LevelStageController> stage;
    std::shared_ptr<LevelExtraCurrencyController> extraCurrency;
    std::shared_ptr<ShootersInputLevelController> shootersInput;
    std::shared_ptr<LevelCurrencyCollectController> currencyCollector;
    std::shared_ptr<BonusLevelPetCollectController> levelPetCollector;
    std::shared_ptr<LevelSkullCollectController> skullCollector;
    std::shared_ptr<LevelSoulTrailController> soulTrailController;
    std::shared_ptr<LevelSoundProjectileController> projectilesSound;
    std::shared_ptr<LevelPathController> path;
    // Qualified for the same reason as its getter: the member function has taken the plain name in
    // this scope.
    std::shared_ptr<Inkvale::BonusLevelController> bonusLevelController;
    std::shared_ptr<DrawModeUsualLevelController> usualDrawController;
    std::shared_ptr<DrawModeBossLevelController> bossDrawController;
    std::shared_ptr<DrawModeBonusLevelController> bonusDrawController;
    std::shared_ptr<ShootersBoltreachInputLevelController> lineInput;
    std::shared_ptr<LevelCurrencyAnnouncersController> levelCurrencyAnnouncers;
    std::shared_ptr<Inkvale::PetsInputLevelController> petsInputLevelController;
    std::shared_ptr<Inkvale::CurrencyObjectsLevelController> currencyObjectsLevelController;
};

}  // namespace Inkvale
