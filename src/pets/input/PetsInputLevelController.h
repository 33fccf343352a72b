#pragma once

#include <memory>

#include "core/level/LevelState.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "levels/controllers/SwitchableLevelController.h"

namespace Inkvale {

class Joystick;
class Pet;
class PetInput;

/// Passes the on-screen stick on to the called pets, until the level is won.
class PetsInputLevelController final : public SwitchableLevelController {
public:
    bool IsControllerEnabled() const override;

    /// Gives the pet its input.
    void Add(Pet* target);
    void Remove(Pet* target);
    void SetupJoystick(Joystick* joystick);
    void RemoveJoystick();

private:
    void CustomInitialize() override;
    void CustomDeinitialize() override;

    void Joystick_OnPressed();
    void Joystick_OnReleased();
    void BehaviourLifecycle_OnUpdate(float deltaTime);
    void Level_OnLevelStateChanged(LevelState state);

    OrderedMap<const Pet*, std::shared_ptr<PetInput>> targets;
    Ref<Joystick> petMoveJoystick;
    /// The last one passed on, in whichever level.
    Vector2 previousDirection;
};

}  // namespace Inkvale
