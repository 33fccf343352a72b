#pragma once

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/level/LevelState.h"
#include "core/skins/PetSkinType.h"
#include "core/tutorial/TutorialType.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IAbTestService;
class IShopService;
class PetsChargeController;

/// Decides which of the pet's lessons is due, and equips the pet that it is about.
class PetsTutorialController final : public Object {
public:
    static CommonMechanicAvailability UaAbTestBonusLevelTutorialMechanic();
    static CommonMechanicAvailability UaAbTestLeagueSeasonEventTutorialMechanic();
    static PetSkinType GetTrialSkinType(TutorialType type);
    /// Lets the two lessons run again.
    static void ResetPetTutorials();

    PetsTutorialController(PetsChargeController* chargeController, IShopService* shopService,
                           IAbTestService* abTestService);

    /// The two variants: the first teaches the owned pets, the second the current one.
    bool IsShowBonusLevelTutorial() const;
    bool IsShowLeagueSeasonEventTutorial() const;

    TutorialType NextAllowedTutorialType() const;
    TutorialType NextAllowedTutorialTypeMenu() const;
    /// While the bar's lesson is due, the pet is shown awake and no charge is offered.
    bool ShouldReckonPetCharged() const { return NextAllowedTutorialType() == TutorialType::PetChargePoints; }

private:
    bool HasPetToTeach(bool isCharged) const;
    /// The default pet if it qualifies, else the first that does, else None.
    PetSkinType FindOwnedPet(bool isCharged) const;
    void Level_OnLevelStateChanged(LevelState state);

    Ref<PetsChargeController> chargeController;
    Ref<IShopService> shopService;
    Ref<IAbTestService> abTestService;
};

}  // namespace Inkvale
