#pragma once

#include <string>
#include <vector>

#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

/// Plays a prop's debris and one of its breaking sounds.
class DestroyVfxComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

private:
    void Source_OnPreDestroy();

    std::string effectName;
    std::vector<std::string> soundKeys;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
