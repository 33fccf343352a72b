#pragma once

#include "core/enums/ScreenType.h"
#include "engine/base/Ref.h"
#include "pets/ui/BasePetChargeButton.h"

namespace Inkvale {

class IngameTouchMonitor;

/// The charge offer that floats over the sleeping pet of the menu: after a tap on it, and all through the outfits
/// screen.
class PetChargePhysicsButton final : public BasePetChargeButton {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    bool AllowShow() const override;
    bool CanEnableButtonOnTapPet() const;
    /// Does nothing unless `AllowShow`.
    void Show() override;
    /// A collider can be pressed through a screen, so it is locked while one covers it.
    void RefreshButtonLock();

private:
    bool HidesByItself() const override;
    void PetButton_OnTap();
    void Screen_OnScreenShow(ScreenType type);
    void Screen_OnScreenHide(ScreenType type);

    Ref<IngameTouchMonitor> petButton;
};

}  // namespace Inkvale
