#pragma once

#include "core/skins/PetSkinType.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "levels/data/BonusLevelObjectData.h"
#include "pets/actor/PetComponent.h"

namespace Inkvale {

class Pet;
class PhysicalLevelObject;

/// Shows a pet won from a crate: it pops out there, cheers, and teleports to its place beside the shooter.
class PetBonusLevelComponent final : public PetComponent {
public:
    static inline Event<> OnPetSpawn;
    static inline Event<> OnPetBeginTeleportation;
    static inline Event<> OnPetEndTeleportation;

    void Initialize(Pet* pet) override;
    void Deinitialize() override;

private:
    void SpawnPet(Vector3 spawnPosition, PetSkinType petSkinType);
    void BeginPetTeleportation();
    void EndPetTeleportation();
    void Crate_OnRewardDropped(PhysicalLevelObject* crate, const BonusLevelObjectData& reward);

    Vector3 defaultPetPosition;
};

}  // namespace Inkvale
