#pragma once

#include <optional>

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/level/LevelResult.h"
#include "core/level/LevelState.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class ILevelControllerService;
class IPlayerStatisticService;
class IShopService;
class PlayerData;

/// Earns a point for each defeated enemy, and banks a level's points into the current pet when the level is won.
/// What a level does to the stored charge reaches the store as the level is decided, so that a game killed before it
/// finds the charge as the level found it.
class PetsChargeController final : public Object {
public:
    static constexpr float MinChargePoints = 0.0f;

    static CommonMechanicAvailability UaAbAlwaysCharged();

    PetsChargeController(ILevelControllerService* levelControllerService,
                         IPlayerStatisticService* playerStatisticService, IShopService* shopService);

    PetSkinType CurrentPetSkinType() const;
    void SetCurrentPetSkinType(PetSkinType skinType);
    bool IsActive() const { return CurrentPetSkinType() != PetSkinType::None; }

    float MaxChargePoints() const;
    /// What is stored, which may lie above the maximum.
    float GetChargePoints(PetSkinType skinType) const;
    float CurrentChargePointsCount() const { return GetChargePoints(CurrentPetSkinType()); }
    bool IsPetCharged(PetSkinType skinType) const { return GetChargePoints(skinType) >= MaxChargePoints(); }
    bool IsCurrentPetCharged() const { return IsPetCharged(CurrentPetSkinType()); }

    /// Earned in this level and not banked yet.
    float RecievedChargePointsOnLevel() const { return recievedChargePoints; }
    void SetRecievedChargePointsOnLevel(float value);
    void AddChargePoints(float value) { SetRecievedChargePointsOnLevel(recievedChargePoints + value); }
    void ApplyChargePoints();
    void ResetCharge();
    /// Clears the current pet's charge for a call into the loaded level. It reads as cleared at once, and is stored
    /// with the level's decision (a sublevel's win, a skip), as the level's points are banked, or as the level goes.
    void SpendCharge();
    void ChargeCurrentPet();
    /// Makes that pet the current one, with exactly so much charge.
    void EquipPet(PetSkinType skinType, float chargePoints);

    /// Whether the current pet is only lent by a tutorial.
    bool IsUseTrialPetSkin() const { return isUseTrialPetSkin; }
    void SetTrialPetSkin(PetSkinType skinType);
    void ResetTrialPetSkin() { isUseTrialPetSkin = false; }

    Event<PetSkinType> OnCharged;
    /// With the points banked; 0 when the charge was cleared.
    Event<PetSkinType, float> OnChargePointsApplied;
    /// With the level's unbanked total.
    Event<PetSkinType, float> OnChargeInterimPoints;

private:
    void Targets_OnTargetHitted(LevelTargetType type);
    void Level_OnLevelStateChanged(LevelState state);
    void Progress_OnResult(LevelResult result);

    /// Stores the charge that a call spent, when one is waiting.
    void KeepSpentCharge();

    Ref<PlayerData> playerData;
    float recievedChargePoints = 0.0f;
    /// The pet whose charge a call in the loaded level spent, until it is stored.
    std::optional<PetSkinType> spentOnLevel;
    bool isUseTrialPetSkin = false;
};

}  // namespace Inkvale
