#pragma once

#include "engine/base/Event.h"
#include "engine/base/Guid.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "pets/actor/CalledPetComponent.h"

namespace Inkvale {

class LevelObject;
class LineRenderer;
class Pet;
class SceneObject;

/// Shows a line and a scope on the pet's target, and says when the aim is complete.
class PetAimComponent final : public CalledPetComponent {
public:
    static inline Event<Pet*, LevelObject*> OnAimed;

private:
    void Activate() override;
    void Deactivate() override;
    void StartAiming(LevelObject* target);
    void CompleteAiming();
    void StopAiming();
    void RefreshScope(Vector3 scale);
    void RefreshLineRenderer(float widthMultiplier);

    void Shoot_OnShouldPrepareShot(Pet* pet, LevelObject* target);
    void Shoot_OnShouldDiscardShot(Pet* pet, LevelObject* target);

    Ref<LineRenderer> pathRenderer;
    Ref<SceneObject> scopeObject;
    Ref<LevelObject> aimingLevelObject;
    Guid aimSoundGuid;
};

}  // namespace Inkvale
