#include "pets/actor/components/PetInvokeComponent.h"

#include "core/animation/ValueAnimation.h"
#include "core/enums/ScreenType.h"
#include "core/services/GameServices.h"
#include "core/utils/TransformUtility.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/Collider2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/environment/LevelContext.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/input/PetsInputLevelController.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"
#include "pets/service/PetsInvokeController.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {

void PetInvokeComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(
        this, &PetInvokeComponent::Pets_OnInvokePetForLevel);
}

void PetInvokeComponent::Deinitialize() {
    PetComponent::Deinitialize();
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Remove(mainPet);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
}

Vector3 PetInvokeComponent::ButtonPosition() const {
    return {Vector2(TransformUtility::UiToWorldPosition(screen ? screen->PetStartPosition() : Vector3(0))), 0};
}

void PetInvokeComponent::FlyIn() {
    screen = Ui::UiScreenManager::Instance()->LoadedScreen<IngameScreen>(ScreenType::Ingame);
    if (!screen) CustomDebug::Log("No IngameScreen was found. Starting appear pet from default position");
    Visual()->MainCollider2D()->SetEnabled(false);
    Visual()->SetCurrentPosition(ButtonPosition());
    OnPreInvokePetForLevel.Raise(mainPet);

    if (!GameServices::Instance()->PetsService()->ChargeController()->IsUseTrialPetSkin())
        return Fly(ButtonPosition(), Vector3(0), {this, &PetInvokeComponent::Arrive});

    Visual()->SetCurrentPosition({0, 0});
    OnShouldInvokePetForLevel.Raise(mainPet);
    Scheduler::Instance()->CallMethodWithDelay(this, &PetInvokeComponent::FlyToButton, TrialPetDelay);
}

void PetInvokeComponent::Fly(Vector3 from, Vector3 to, Callback<> onArrived) {
    VectorAnimation flight = Settings().invokeAnimation;
    flight.beginValue = from;
    flight.endValue = to;
    flight.Play({Visual(), &PetSkinLink::SetCurrentPosition}, this, std::move(onArrived));
    PlayVibrations(Settings().moveVibrationAnimation, IngameVibrationType::PetTrailMove);
}

void PetInvokeComponent::Arrive() {
    Visual()->MainCollider2D()->SetEnabled(true);
    VibrationManager::Play(IngameVibrationType::PetInvoked);
    OnShouldInvokePetForLevel.Raise(mainPet);
}

void PetInvokeComponent::FlyToButton() {
    OnPreInvokePetForLevel.Raise(mainPet);
    Fly(Vector3(0), ButtonPosition(), {this, &PetInvokeComponent::Collect});
}

void PetInvokeComponent::Collect() {
    OnShouldInvokePetForLevel.Raise(mainPet);
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Remove(mainPet);
    GameServices::Instance()->PetsService()->InvokeController()->Reset();

    PetsChargeController& charge = *GameServices::Instance()->PetsService()->ChargeController();
    charge.ResetTrialPetSkin();
    charge.AddChargePoints(Settings().chargePointsOnPetCollect);
    charge.ApplyChargePoints();

    OnRecallPetForLevel.Raise(mainPet);
    Visual()->SetCurrentScale(Vector3(0));
}

void PetInvokeComponent::Pets_OnInvokePetForLevel(PetSkinType petSkinType) {
    if (!Visual() || Visual()->SkinType() != petSkinType) return;
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Add(mainPet);

    if (Context().isEditor) {
        OnPreInvokePetForLevel.Raise(mainPet);
        Visual()->MainCollider2D()->SetEnabled(true);
        OnShouldInvokePetForLevel.Raise(mainPet);
    } else {
        FlyIn();
    }

    VibrationManager::Play(IngameVibrationType::PetInvoked);
}

}  // namespace Inkvale
