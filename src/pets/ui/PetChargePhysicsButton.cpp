/*
 * Brings the charge offer up after a tap on the pet in the main menu, or when the outfits screen
 * opens. Both paths pass through `Show`, which asks `AllowShow` before the base class raises the
 * bubble and sets its timer. Screen and view events also refresh the lock that keeps a covered
 * button from being pressed. `Initialize` and `Deinitialize` must pair up, as the screen and view
 * events are static and know this object until it is removed.
 */
#include "pets/ui/PetChargePhysicsButton.h"

#include "core/input/IngameTouchMonitor.h"
#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/video/RewardedVideoButtonIngame.h"
#include "presentation/views/AnimatorView.h"

namespace Inkvale {

namespace {

bool IsOpen(ScreenType type) {
    return Ui::UiScreenManager::Instance()->IsScreenActive(type);
}

bool IsCovered() {
    return IsOpen(ScreenType::NoInternet) || IsOpen(ScreenType::Settings);
}

}  // namespace

void PetChargePhysicsButton::Fields(FieldVisitor& visit) {
    BasePetChargeButton::Fields(visit);
    visit("petButton", petButton);
}

void PetChargePhysicsButton::Initialize() {
    BasePetChargeButton::Initialize();
    rewardedVideoButton->InitializeButtons();
    petButton->OnTap.Add(this, &PetChargePhysicsButton::PetButton_OnTap);
    AnimatorScreen::OnScreenShow.Add(this, &PetChargePhysicsButton::Screen_OnScreenShow);
    AnimatorScreen::OnScreenHide.Add(this, &PetChargePhysicsButton::Screen_OnScreenHide);
    AnimatorView::OnHided.Add(this, &PetChargePhysicsButton::RefreshButtonLock);

    // The outfits screen may have opened before this object began to listen, so its state is read
    // here once. `Hide` does nothing while the bubble isn't showing.
    IsOpen(ScreenType::OutfitsSkinScreen) &&
            !GameServices::Instance()->PetsService()->ChargeController()->IsCurrentPetCharged()
        ? Show()
        : Hide();
}

void PetChargePhysicsButton::Deinitialize() {
    petButton->OnTap.RemoveAll(this);
    AnimatorScreen::OnScreenShow.RemoveAll(this);
    AnimatorScreen::OnScreenHide.RemoveAll(this);
    AnimatorView::OnHided.RemoveAll(this);
    BasePetChargeButton::Deinitialize();
}

bool PetChargePhysicsButton::AllowShow() const {
    return BasePetChargeButton::AllowShow() && !IsOpen(ScreenType::NoInternet);
}

bool PetChargePhysicsButton::CanEnableButtonOnTapPet() const {
    // `AllowShow` has already ruled out the no-internet screen, so `IsCovered` adds the settings
    // here.
    return AllowShow() && IsOpen(ScreenType::MainMenu) && !IsCovered();
}

void PetChargePhysicsButton::Show() {
    if (AllowShow()) BasePetChargeButton::Show();
}

void PetChargePhysicsButton::RefreshButtonLock() {
    rewardedVideoButton.As<RewardedVideoButtonIngame>()->GetButton()->Lock(IsCovered());
}

bool PetChargePhysicsButton::HidesByItself() const {
    // The outfits screen wins when both are open: the bubble then stays until it is hidden
    // explicitly.
    return IsOpen(ScreenType::MainMenu) && !IsOpen(ScreenType::OutfitsSkinScreen);
}

void PetChargePhysicsButton::PetButton_OnTap() {
    if (CanEnableButtonOnTapPet()) Show();
}

void PetChargePhysicsButton::Screen_OnScreenShow(ScreenType type) {
    if (type == ScreenType::OutfitsSkinScreen) {
        // A bubble that a tap brought up still has its timer, and `Show` won't clear it, as
        // `AllowShow` refuses while one is showing.
        CancelHide();
        Show();
    }

    RefreshButtonLock();
}

void PetChargePhysicsButton::Screen_OnScreenHide(ScreenType type) {
    if (type == ScreenType::OutfitsSkinScreen) Hide();
}

}  // namespace Inkvale
