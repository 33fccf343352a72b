#pragma once

#include "pets/ui/BasePetChargeButton.h"

namespace Inkvale {

/// The charge offer of the in-level screen.
class UiPetChargeButton final : public BasePetChargeButton {
public:
    void InitializeButtons();
    void DeinitializeButtons();
};

}  // namespace Inkvale
