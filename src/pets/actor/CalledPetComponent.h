#pragma once

#include "pets/actor/PetComponent.h"

namespace Inkvale {

class Pet;

/// A behaviour that works from the arrival of its called pet until the recall or the level's end. A trial pet arrives
/// twice, and is still activated once.
class CalledPetComponent : public PetComponent {
public:
    void Initialize(Pet* pet) override;
    void Deinitialize() override;

protected:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

private:
    void Invoke_OnShouldInvokePetForLevel(Pet* pet);
    void Invoke_OnRecallPetForLevel(Pet* pet);

    bool isActive = false;
};

}  // namespace Inkvale
