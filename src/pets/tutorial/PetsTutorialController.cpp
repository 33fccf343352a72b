/*
 * Works out which pet lesson is due from the test variant, the completed tutorials, the pets'
 * charge and the number of finished levels. The answer is computed on each call and not stored, so
 * it changes as soon as one of those does. When a level becomes initialised, the controller asks
 * the same question itself and, if a lesson is due, sets the current pet to suit it. Lessons for
 * the menu are chosen separately and depend on a completed trial.
 */
#include "pets/tutorial/PetsTutorialController.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "levels/Level.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"
#include "pets/tutorial/PetLessonGates.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {

CommonMechanicAvailability PetsTutorialController::UaAbTestBonusLevelTutorialMechanic() {
    return CommonMechanicAvailability("ua_ab_test_mechanic_BonusLevelTutorialMechanic");
}

CommonMechanicAvailability PetsTutorialController::UaAbTestLeagueSeasonEventTutorialMechanic() {
    return CommonMechanicAvailability("ua_ab_test_mechanic_LeagueSeasonEventTutorialMechanic");
}

// Gives None for a type that is not one of the two trials.
PetSkinType PetsTutorialController::GetTrialSkinType(TutorialType type) {
    if (type == TutorialType::PetLeagueTrial) return PetSkinType::SphereDron;
    return type == TutorialType::PetSeasonEventTrial ? PetSkinType::PartyCat : PetSkinType::None;
}

// The trials and the menu lessons are not touched.
void PetsTutorialController::ResetPetTutorials() {
    TutorialManager::RemoveTurorial(TutorialType::PetChargePoints);
    TutorialManager::RemoveTurorial(TutorialType::PetInvoke);
}

PetsTutorialController::PetsTutorialController(PetsChargeController* chargeController, IShopService* shopService,
                                               IAbTestService* abTestService)
    : chargeController(chargeController), shopService(shopService), abTestService(abTestService) {
    Level::OnLevelStateChanged.Add(this, &PetsTutorialController::Level_OnLevelStateChanged);
}

// The configured variant is only the input here; the mechanic's Decide has the last word.
bool PetsTutorialController::IsShowBonusLevelTutorial() const {
    return UaAbTestBonusLevelTutorialMechanic().Decide(abTestService->CommonData().petsServiceSettings.tutorialType ==
                                                       PetTutorialTypeAbTest::BonusLevel);
}

bool PetsTutorialController::IsShowLeagueSeasonEventTutorial() const {
    return UaAbTestLeagueSeasonEventTutorialMechanic().Decide(
        abTestService->CommonData().petsServiceSettings.tutorialType == PetTutorialTypeAbTest::LeagueSeasonEventTeaser);
}

// The order of the checks is the priority. With neither of the first two lessons completed, one
// uncharged pet that qualifies is enough to give PetChargePoints, even if another owned pet is
// charged.
TutorialType PetsTutorialController::NextAllowedTutorialType() const {
    using enum TutorialType;
    if (!TutorialManager::WasTutorialCompleted(PetChargePoints) && HasPetToTeach(false)) return PetChargePoints;
    if (!TutorialManager::WasTutorialCompleted(PetInvoke) && HasPetToTeach(true)) return PetInvoke;
    // The trial pets tease the league and the season event two levels before each opens.
    const auto isTrialDue = [&](int minLevelForLiveOps, TutorialType trial) {
        const int finished = GameServices::Instance()->CommonStatisticService()->LevelsFinishedCount();
        // The match is exact: for an event that opens at 10 finished levels the trial is due at 8,
        // and not at 7 or 9. A player with a current pet gets no trial.
        return minLevelForLiveOps == finished + 2 && chargeController->CurrentPetSkinType() == PetSkinType::None &&
               IsShowLeagueSeasonEventTutorial() && !TutorialManager::WasTutorialCompleted(trial);
    };
    for (const PetLessonGates::Gate& gate : PetLessonGates::Gates()) {
        if (isTrialDue(gate.openingLevel(), gate.trial)) return gate.trial;
    }
    return None;
}

TutorialType PetsTutorialController::NextAllowedTutorialTypeMenu() const {
    using enum TutorialType;
    // Past this check, a menu lesson waits for its own trial to be completed, and the league goes
    // first when both are waiting.
    if (!IsShowLeagueSeasonEventTutorial()) return None;

    const auto isDone = TutorialManager::WasTutorialCompleted;
    if (isDone(PetLeagueTrial) && !isDone(PetLeagueMenu)) return PetLeagueMenu;
    if (isDone(PetSeasonEventTrial) && !isDone(PetSeasonEventMenu)) return PetSeasonEventMenu;
    return None;
}

bool PetsTutorialController::HasPetToTeach(bool isCharged) const {
    // The first variant accepts any owned pet in the wanted state of charge. The second looks only
    // at the current pet and also needs the charge controller to be active.
    if (IsShowBonusLevelTutorial() && FindOwnedPet(isCharged) != PetSkinType::None) return true;
    return IsShowLeagueSeasonEventTutorial() && chargeController->IsActive() &&
           chargeController->IsCurrentPetCharged() == isCharged;
}

PetSkinType PetsTutorialController::FindOwnedPet(bool isCharged) const {
    const PetSkinType preferred = IngameData::Settings().pets.levelSettings->defaultPetSkinReward->skinType;
    PetSkinType found = PetSkinType::None;
    for (const PetSkinType skinType : shopService->PetSkins()->BoughtItems()) {
        if (skinType == PetSkinType::None || chargeController->IsPetCharged(skinType) != isCharged) continue;
        // The first match is held until the preferred pet replaces it, and nothing replaces that
        // one. If A, B and C match and B is preferred, found goes from A to B and stays there.
        if (found == PetSkinType::None || skinType == preferred) found = skinType;
    }

    return found;
}

void PetsTutorialController::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::Initialized) return;
    const TutorialType type = NextAllowedTutorialType();
    if (type == TutorialType::None) return;

    // PetInvoke needs a charged pet, so it searches with true; other lessons search with false.
    // Outside the first variant the current pet is passed back in unchanged.
    chargeController->SetCurrentPetSkinType(IsShowBonusLevelTutorial() ? FindOwnedPet(type == TutorialType::PetInvoke)
                                                                       : chargeController->CurrentPetSkinType());
}

}  // namespace Inkvale
