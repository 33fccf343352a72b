#pragma once

#include "engine/base/Math.h"
#include "pets/actor/PetComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Pet;

/// The effects and sounds of the pet's flight, arrival and shots, and those that its animations ask for.
class PetFxComponent final : public PetComponent {
public:
    void Initialize(Pet* pet) override;
    void Deinitialize() override;

private:
    void BindEffectPlayers();
    void UnbindEffectPlayers();
    void FollowVisual();
    void EndFlightEffect();
    void Invoke_OnPreInvokePetForLevel(Pet* pet);
    void Invoke_OnShouldInvokePetForLevel(Pet* pet);
    void Shoot_OnShooted(Pet* pet, Vector3 targetPosition);

    HeldEffect invokeMoveEffectHandler;
};

}  // namespace Inkvale
