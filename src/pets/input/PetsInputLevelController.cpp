/*
 * Fans one joystick out to the inputs of the registered pets. A press starts a stroke on them and
 * hooks the release and the frame update; the update passes on directions that changed enough, and
 * the release finishes the stroke as a success. The level reaching AllTargetsHitted shuts the
 * controller down.
 */
#include "pets/input/PetsInputLevelController.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/ui/controls/Joystick.h"
#include "levels/Level.h"
#include "pets/actor/Pet.h"
#include "pets/input/PetInput.h"
#include "pets/service/PetLevelSettings.h"

namespace Inkvale {

bool PetsInputLevelController::IsControllerEnabled() const {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    return context && !context->isSceneMode;
}

void PetsInputLevelController::Add(Pet* target) {
    // Without a context, or in scene mode, the pet gets no input module and is not registered.
    if (!IsControllerEnabled()) return;
    const auto input = Make<PetInput>();
    input->Initialize();
    target->SetInputModule(input);
    targets[target] = input;
}

void PetsInputLevelController::Remove(Pet* target) {
    // A pet that Add turned away has no entry, hence the check before the input is unhooked.
    if (const auto input = targets.GetOr(target)) input->Deinitialize();
    targets.Erase(target);
}

void PetsInputLevelController::SetupJoystick(Joystick* joystick) {
    // The old stick is let go first, so that its presses no longer arrive here once another one is
    // set.
    RemoveJoystick();
    petMoveJoystick = joystick;
    joystick->OnPressed.Add(this, &PetsInputLevelController::Joystick_OnPressed);
}

void PetsInputLevelController::RemoveJoystick() {
    // Comes before the check for a stick, so the frame handler goes away even when none is held.
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    if (!petMoveJoystick) return;
    petMoveJoystick->OnPressed.RemoveAll(this);
    petMoveJoystick->OnReleased.RemoveAll(this);
    petMoveJoystick = nullptr;
}

void PetsInputLevelController::CustomInitialize() {
    Level::OnLevelStateChanged.Add(this, &PetsInputLevelController::Level_OnLevelStateChanged);
}

void PetsInputLevelController::CustomDeinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    RemoveJoystick();
    for (const auto& [pet, input] : targets) input->Deinitialize();
    targets.clear();
}

void PetsInputLevelController::Joystick_OnPressed() {
    for (const auto& [pet, input] : targets) input->InvokeOnStartDraw(Vector3(0));
    petMoveJoystick->OnReleased.AddOnce(this, &PetsInputLevelController::Joystick_OnReleased);
    BehaviourLifecycle::OnUpdate.AddOnce(this, &PetsInputLevelController::BehaviourLifecycle_OnUpdate);
}

void PetsInputLevelController::Joystick_OnReleased() {
    if (petMoveJoystick) petMoveJoystick->OnReleased.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    for (const auto& [pet, input] : targets) input->InvokeOnFinishDraw(true, Vector3(0));
}

void PetsInputLevelController::BehaviourLifecycle_OnUpdate(float deltaTime) {
    if (!petMoveJoystick) return;
    const Vector2 direction = petMoveJoystick->Direction();
    // Compares with the last direction passed on, not with the last frame, so slow movement adds
    // up. With a minimum of 0.1 and (0.5, 0) passed on, (0.55, 0) is dropped, and (0.62, 0) then
    // goes through because it is 0.12 away.
    if (glm::distance(previousDirection, direction) <
        IngameData::Settings().pets.levelSettings->minDistanceBetweenPoints)
        return;

    for (const auto& [pet, input] : targets) input->InvokeOnDraw(direction, deltaTime);
    previousDirection = direction;
}

void PetsInputLevelController::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::AllTargetsHitted) Deinitialize();
}

}  // namespace Inkvale
