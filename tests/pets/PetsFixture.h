/*
 * Boots the game with the drawing tutorial already completed and gives pet tests static helpers to
 * reach the charge controller, hand over a pet and complete the two pet lessons.
 */
#pragma once

#include "core/tutorial/TutorialType.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "presentation/tutorial/TutorialManager.h"
#include "ui/MenuFixture.h"

namespace Inkvale {

/// The whole game, for a player who has learnt to draw.
class PetsFixture : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu("--ads finish");
        TutorialManager::CompleteTutorial(TutorialManager::DrawTutorialType());
    }

    static PetsChargeController& Charge() { return *Game().PetsService()->ChargeController(); }

    // The skin is opened in the shop first, then equipped with the charge it starts from.
    static void GivePet(PetSkinType type, float charge) {
        Shops().PetSkins()->Open(type);
        Charge().EquipPet(type, charge);
    }

    static void SkipLessons() {
        TutorialManager::CompleteTutorial(TutorialType::PetChargePoints);
        TutorialManager::CompleteTutorial(TutorialType::PetInvoke);
    }
};

}  // namespace Inkvale
