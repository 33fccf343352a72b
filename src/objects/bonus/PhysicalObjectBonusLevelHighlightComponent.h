/*
 * Ties the inherited outline to the states of a bonus crate: the base creates, animates and
 * destroys it, and this class adds the timing and the look.
 */
#pragma once

#include "engine/base/Color.h"
#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/bonus/PhysicalObjectHighlightComponent.h"

namespace Inkvale {

class Material;
class PhysicalLevelObject;
struct FactorAnimation;

/// Outlines a crate of the material `Bonus` while it hangs still.
class PhysicalObjectBonusLevelHighlightComponent final : public PhysicalObjectHighlightComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    // The base asks for these four while it starts an outline, so the settings must be available
    // by then.
    Material* OutlineMaterial() const override;
    float OutlineWidth() const override;
    Color OutlineColor() const override;
    const FactorAnimation& OutlineThresholdAnimation() const override;

    void Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                  BonusLevelBehaviourComponent::BonusLevelObjectState state);
};

}  // namespace Inkvale
