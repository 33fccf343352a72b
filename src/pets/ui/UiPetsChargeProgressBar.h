#pragma once

#include "core/skins/PetSkinType.h"
#include "engine/base/Ref.h"
#include "pets/ui/UiPetsChargeIngameProgressBar.h"

namespace Inkvale {

class PetsChargeController;

/// The ring of one given pet, which follows its stored charge by itself.
class UiPetsChargeProgressBar final : public UiPetsChargeIngameProgressBar {
public:
    /// Before `Initialize`.
    void SetupPetSkinType(PetSkinType value) { petSkinType = value; }

    void Initialize() override;
    void Deinitialize() override;

private:
    float StoredCharge() const override;
    void Charge_OnChargePointsApplied(PetSkinType skinType, float points);

    PetSkinType petSkinType = PetSkinType::None;
    Ref<PetsChargeController> chargeController;
};

}  // namespace Inkvale
