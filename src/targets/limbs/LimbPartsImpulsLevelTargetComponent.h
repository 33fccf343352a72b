#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "targets/LevelTargetComponent.h"

namespace Inkvale {

class CollidableObject;
class LevelTargetLimbPart;

/// Lets a projectile of any colour push each part of a ragdoll that it crosses.
class LimbPartsImpulsLevelTargetComponent final : public LevelTargetComponent {
public:
    static inline Event<const std::string&> OnShouldLog;

    explicit LimbPartsImpulsLevelTargetComponent(std::vector<Ref<LevelTargetLimbPart>> limbsParts)
        : limbsParts(std::move(limbsParts)) {}

    void Enable() override;
    void Disable() override;

private:
    void Part_OnCollidableObjectHitted(CollidableObject* collidable, LevelTargetLimbPart* part);

    std::vector<Ref<LevelTargetLimbPart>> limbsParts;
};

}  // namespace Inkvale
