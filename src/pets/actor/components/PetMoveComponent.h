#pragma once

#include "core/level/LevelState.h"
#include "engine/base/Event.h"
#include "engine/base/Guid.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "pets/actor/CalledPetComponent.h"
#include "pets/actor/PetMoveType.h"

namespace Inkvale {

class LevelObject;
class Pet;

/// Flies a called pet where the stick points, and turns it to face its way or its target. It gains speed only on
/// steering steps, and stops dead at the border of the view.
class PetMoveComponent final : public CalledPetComponent {
public:
    /// At every press of the stick.
    static inline Event<Pet*> OnMoveStarted;
    static inline Event<Pet*, PetMoveType> OnMoveTypeChanged;

private:
    static constexpr float MoveSoundFadeDuration = 0.3f;

    void Activate() override;
    void Deactivate() override;
    void StopFollowingInput();
    bool IsInGameZone(Vector2 position) const;
    void Face(float directionX);
    void ReleaseFacing() { lockedAimingLevelObject = nullptr; }
    void RefreshMoveSound(float speed);
    void StartSlowUp();
    Routine SlowUp();

    void Input_OnStartDraw();
    void Input_OnDraw(Vector2 direction, float deltaTime);
    void BehaviourLifecycle_OnUpdate(float deltaTime);
    void Level_OnLevelStateChanged(LevelState state);
    void Shoot_OnShouldPrepareShot(Pet* pet, LevelObject* target);
    void Shoot_OnAimEnded(Pet* pet);

    Rect gameZoneRect;
    /// How long the stick has steered: the input of the acceleration curve.
    float currentMoveDuration = 0;
    Vector2 currentDirection;
    RoutineHandle slowUpRoutine;
    PetMoveType currentMoveType = PetMoveType::Slow;
    /// While there is one, the pet faces it.
    Ref<LevelObject> lockedAimingLevelObject;
    Guid moveSoundGuid;
    bool isMoveSoundFading = false;
};

}  // namespace Inkvale
