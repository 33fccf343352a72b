#pragma once

#include <string_view>
#include <vector>

#include "core/level/LevelState.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Animator;
class Button;
class CanvasGroup;
class Joystick;
class LevelContext;
class LevelSoulTrailController;
class PetsChargeController;
class SceneObject;
class SkeletonGraphic;
class Transform;
class UiPetChargeButton;
class UiPetsChargeIngameProgressBar;
class UiPetsChargeInterimProgressBar;
class UiPetsChargeProgressBar;
class UiProgressBar;

/// The pet's part of the in-level screen: its portrait and charge, the button that calls it, and the stick that
/// steers it.
class PetIngameScreenBehaviour final : public Object, public IDeinitializable {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        std::vector<Ref<SkeletonGraphic>> skeletonGraphics;
        Ref<UiPetsChargeIngameProgressBar> chargeInactiveBar;
        Ref<UiPetsChargeProgressBar> chargeActiveBar;
        std::vector<Ref<UiPetsChargeInterimProgressBar>> interimChargeBars;
        Ref<SceneObject> callPetButtonMainRoot;
        /// For a charged pet, and for one that sleeps.
        Ref<Button> callPetButtonActive;
        Ref<Button> callPetButtonInactive;
        Ref<Joystick> petMoveJoystick;
        /// Flashes at the call.
        Ref<CanvasGroup> whiteBackImageCanvasGroup;
        Ref<Transform> fxRoot;
        Ref<Transform> tutorialRoot;
        Ref<UiPetChargeButton> uiPetChargeButton;
    };

    explicit PetIngameScreenBehaviour(const Data& data) : data(data) {}

    /// It may be initialised again after `Deinitialize`, for the next level under the same screen.
    void Initialize(bool isButtonAvailable, const LevelContext& context);
    void Deinitialize() override;
    void InitializeButtons();
    void DeinitializeButtons();
    bool IsCallPetButtonAvailable() const;

    /// The player has called the pet.
    Event<> OnInvokePet;

private:
    std::vector<UiProgressBar*> Bars() const;
    void RefreshVisual();
    void PlayPanelEffect(std::string_view key);
    void SetPetSkinAnimation();
    void UpdateInterimBars();
    void UpdateAllBars();

    void ActiveButton_OnClick();
    void InactiveButton_OnClick();
    void Charge_OnCharged();
    void Invoke_OnShouldInvokePetForLevel();
    void Invoke_OnRecallPetForLevel();
    void Move_OnMoveStarted();
    void Souls_OnAllTrailsMoveFinish();
    void Level_OnLevelStateChanged(LevelState state);

    Data data;
    Ref<PetsChargeController> chargeController;
    Ref<LevelSoulTrailController> soulTrails;
    Ref<Animator> tutorialMoveAnimator;
    HeldEffect effectHandler;
    bool isCallPetButtonAvailable = false;
};

}  // namespace Inkvale
