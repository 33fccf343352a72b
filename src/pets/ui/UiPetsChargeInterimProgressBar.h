#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "presentation/widgets/UiProgressBar.h"

namespace Inkvale {

class PetsChargeController;

/// The bar that its owner raises by the level's unbanked points. It falls back to the stored charge whenever they
/// change, and vibrates while it moves.
class UiPetsChargeInterimProgressBar final : public UiProgressBar {
public:
    void Initialize() override;
    void Deinitialize() override;

private:
    void OnUpdateProgress(float from, float to, Callback<float> onValueChanged) override;
    void Vibrate();
    void Charge_OnChargeInterimPoints();

    Ref<PetsChargeController> chargeController;
    float vibrationTimer = 0;
};

}  // namespace Inkvale
