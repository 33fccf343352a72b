#pragma once

#include "pets/actor/CalledPetComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

/// The trail behind a called pet.
class PetTrailComponent final : public CalledPetComponent {
private:
    void Activate() override;
    void Deactivate() override { effectHandler.ReturnToPool(); }

    HeldEffect effectHandler;
};

}  // namespace Inkvale
