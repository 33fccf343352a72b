#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class PhysicalLevelObject;

/// Burns a prop away once a laser has touched it; the larger the prop, the longer that takes.
class LaserDestroyComponent final : public PhysicalLevelObjectComponent {
public:
    static inline Event<PhysicalLevelObject*> OnStartDestroy;
    static inline Event<bool> OnShouldSetLaserSoundEnabled;

    void Enable() override;
    void Disable() override;

    /// Only the first call counts.
    void StartDestroy();

private:
    void PlayDissolveEffects(const std::string& effectKey);
    void Source_OnPreDestroy();
    void ConnectedObjectComponent_OnShouldCorrose(PhysicalLevelObject* object);

    std::vector<HeldEffect> destroyEffects;
    bool wasDestroyStarted = false;
};

}  // namespace Inkvale
