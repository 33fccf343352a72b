#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "pets/actor/CalledPetComponent.h"

namespace Inkvale {

class Collider2D;
class IShotModule;
class LevelObject;
class LevelTarget;
class Pet;
class Weapon;

/// Once the pet has been steered, picks the enemies in its reach one at a time and fires a rocket at each.
class PetShootComponent final : public CalledPetComponent {
public:
    static inline Event<Pet*, LevelObject*> OnShouldPrepareShot;
    /// The target has left the pet's reach.
    static inline Event<Pet*, LevelObject*> OnShouldDiscardShot;
    /// With the point fired at.
    static inline Event<Pet*, Vector3> OnShooted;

    void Deinitialize() override;

private:
    void Activate() override;
    void Deactivate() override;
    void Arm();
    std::vector<LevelTarget*> FindTargetsInReach();
    bool CanPick(const LevelTarget* target) const;
    bool TryShot(Vector3 targetPosition);

    void Move_OnMoveStarted(Pet* pet);
    void ShotModule_OnShotReady();
    void Aim_OnAimed(Pet* pet, LevelObject* target);

    std::shared_ptr<IShotModule> shotModule;
    std::shared_ptr<Weapon> weapon;
    /// Shot a moment ago, and not picked again yet.
    std::vector<Ref<LevelObject>> markedLevelObjects;
    Ref<LevelTarget> aimedTarget;
    std::vector<Ref<Collider2D>> overlaps;
    bool isShotOnCooldown = false;
};

}  // namespace Inkvale
