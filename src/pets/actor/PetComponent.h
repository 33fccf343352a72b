#pragma once

#include "core/vibration/IngameVibrationType.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class LevelContext;
struct NumberAnimation;
class Pet;
class PetLevelSettings;
class PetSkinLink;

/// One behaviour of a pet, for one level. An override calls its base first.
class PetComponent : public Object {
public:
    virtual void Initialize(Pet* pet);
    /// Cancels the component's tweens and delayed calls.
    virtual void Deinitialize();

protected:
    static const PetLevelSettings& Settings();
    static const LevelContext& Context();

    /// Whether there is a pet, with a visual.
    bool AllowWorkWithPet() const;
    PetSkinLink* Visual() const;
    /// Vibrates for the length of the animation, whose value is the seconds between two vibrations.
    void PlayVibrations(const NumberAnimation& intervals, IngameVibrationType type);

    Ref<Pet> mainPet;

private:
    float vibrationTimer = 0;
};

}  // namespace Inkvale
