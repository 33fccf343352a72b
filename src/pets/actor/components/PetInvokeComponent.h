#pragma once

#include "core/skins/PetSkinType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "pets/actor/PetComponent.h"

namespace Inkvale {

class AnimatorScreen;
class Pet;

/// Flies a called pet in from its button. A trial pet goes the other way: it shows itself, flies into the button and
/// leaves some charge there.
class PetInvokeComponent final : public PetComponent {
public:
    /// The pet is in place. A trial pet raises this and the next twice before its recall.
    static inline Event<Pet*> OnShouldInvokePetForLevel;
    /// The pet is about to fly.
    static inline Event<Pet*> OnPreInvokePetForLevel;
    static inline Event<Pet*> OnRecallPetForLevel;

    void Initialize(Pet* pet) override;
    void Deinitialize() override;

private:
    static constexpr float TrialPetDelay = 1.5f;

    Vector3 ButtonPosition() const;
    /// The middle of the level, or the nearest place to it that is clear of every hostage: a pet on a hostage
    /// would hit it with its first shot.
    Vector3 ArrivalPosition() const;
    void FlyIn();
    void Fly(Vector3 from, Vector3 to, Callback<> onArrived);
    void Arrive();
    void FlyToButton();
    void Collect();
    void Pets_OnInvokePetForLevel(PetSkinType petSkinType);

    Ref<AnimatorScreen> screen;
};

}  // namespace Inkvale
