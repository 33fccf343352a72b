/*
 * Keeps two amounts apart: the points earned in the running level, held here, and the charge of
 * each pet, held in the player data. Enemy kills raise the first, and a win in a drawing mode
 * moves it into the second. The cost of a call waits in spentOnLevel, and the methods that bank or
 * reset a charge settle it before they write.
 */
#include "pets/service/PetsChargeController.h"

#include <utility>

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

CommonMechanicAvailability PetsChargeController::UaAbAlwaysCharged() {
    return CommonMechanicAvailability(PrefsKeys::Dev::Pet::AlwaysCharged);
}

PetsChargeController::PetsChargeController(ILevelControllerService* levelControllerService,
                                           IPlayerStatisticService* playerStatisticService, IShopService* shopService)
    : playerData(playerStatisticService->PlayerData()) {
    // Subscribed ahead of every level's end handler, so that the winning kill counts before the points are banked.
    levelControllerService->Target()->OnTargetHitted.Add(this, &PetsChargeController::Targets_OnTargetHitted);
    Level::OnLevelStateChanged.Add(this, &PetsChargeController::Level_OnLevelStateChanged);
    LevelProgressObserver::OnLevelStateChanged.Add(this, &PetsChargeController::Progress_OnResult);
    // Every decision of the level takes its call along, also one that no fall banks points for (a lost level's skip).
    LevelGainEvents::OnDecided.Add(this, [this](const LevelGain&) { KeepSpentCharge(); });

    // A current pet that the shop does not count as bought is replaced by None. This is checked
    // once, at construction, and not when a pet is set later.
    if (IsActive() && !shopService->PetSkins()->IsBought(CurrentPetSkinType()))
        SetCurrentPetSkinType(PetSkinType::None);
}

PetSkinType PetsChargeController::CurrentPetSkinType() const {
    return playerData->CurrentPetSkin();
}

void PetsChargeController::SetCurrentPetSkinType(PetSkinType skinType) {
    playerData->SetCurrentPetSkin(skinType);
}

float PetsChargeController::MaxChargePoints() const {
    return IngameData::Settings().pets.levelSettings->maxChargePoints;
}

float PetsChargeController::GetChargePoints(PetSkinType skinType) const {
    if (UaAbAlwaysCharged().Decide(false)) return MaxChargePoints();
    // An empty spentOnLevel equals no skin type, so without a waiting call the stored charge is
    // read.
    return spentOnLevel == skinType ? 0.0f : playerData->GetPetCharge(skinType);
}

void PetsChargeController::SetRecievedChargePointsOnLevel(float value) {
    recievedChargePoints = value;
    OnChargeInterimPoints.Raise(CurrentPetSkinType(), value);
}

void PetsChargeController::ApplyChargePoints() {
    // Must come first: a spent mark left in place would let a later KeepSpentCharge write 0 over
    // the points banked here.
    KeepSpentCharge();
    const PetSkinType skinType = CurrentPetSkinType();
    // Read before the write, so that OnCharged marks only the step to full. With a maximum of 10,
    // going from 8 to 11 raises it, and going on from 11 to 13 does not.
    const bool wasCharged = IsPetCharged(skinType);
    playerData->SetPetCharge(skinType, GetChargePoints(skinType) + recievedChargePoints);
    OnChargePointsApplied.Raise(skinType, recievedChargePoints);
    if (!wasCharged && IsPetCharged(skinType)) OnCharged.Raise(skinType);
    // Cleared last, because the sum and the event above still need the level's points.
    SetRecievedChargePointsOnLevel(0);
}

void PetsChargeController::ResetCharge() {
    KeepSpentCharge();
    playerData->SetPetCharge(CurrentPetSkinType(), 0);
    SetRecievedChargePointsOnLevel(0);
    OnChargePointsApplied.Raise(CurrentPetSkinType(), 0);
}

void PetsChargeController::SpendCharge() {
    // Only one spent pet can be remembered, so an earlier one is stored before the mark is
    // overwritten.
    KeepSpentCharge();
    spentOnLevel = CurrentPetSkinType();
    // Points earned before the call are lost with the charge; kills after it count towards the
    // next one.
    SetRecievedChargePointsOnLevel(0);
    OnChargePointsApplied.Raise(CurrentPetSkinType(), 0);
}

void PetsChargeController::KeepSpentCharge() {
    // The mark is emptied as it is read, so several events may end up here for one call and only
    // the first writes.
    if (const std::optional<PetSkinType> spent = std::exchange(spentOnLevel, std::nullopt))
        playerData->SetPetCharge(*spent, 0);
}

void PetsChargeController::ChargeCurrentPet() {
    // Replaces the level's unbanked points and then adds to the stored charge: 4 stored with a
    // maximum of 10 becomes 14.
    SetRecievedChargePointsOnLevel(MaxChargePoints());
    ApplyChargePoints();
}

void PetsChargeController::EquipPet(PetSkinType skinType, float chargePoints) {
    // Has to precede the rest, since resetting and banking both work on the current pet.
    SetCurrentPetSkinType(skinType);
    ResetCharge();
    AddChargePoints(chargePoints);
    ApplyChargePoints();
}

void PetsChargeController::SetTrialPetSkin(PetSkinType skinType) {
    isUseTrialPetSkin = true;
    SetCurrentPetSkinType(skinType);
    ResetCharge();
}

void PetsChargeController::Targets_OnTargetHitted(LevelTargetType type) {
    if (LevelTargetTypeExtension::IsEnemy(type)) AddChargePoints(1);
}

void PetsChargeController::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::AllTargetsHitted &&
        GameModeExtension::IsDrawingMode(GameServices::Instance()->LevelEnvironment()->Context()->mode)) {
        ApplyChargePoints();
    } else {
        SetRecievedChargePointsOnLevel(0);
    }
    // A level that goes without a win keeps its call all the same; it can be unloaded without having finished.
    if (state == LevelState::Finished || state == LevelState::Unloaded) KeepSpentCharge();
}

void PetsChargeController::Progress_OnResult(LevelResult result) {
    if (result == LevelResult::Reload) SetRecievedChargePointsOnLevel(0);
}

}  // namespace Inkvale
