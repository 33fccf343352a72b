/*
 * Keeps the course of an outline here and leaves its look to four pure virtual methods; a derived
 * class decides when to start and finish.
 */
#pragma once

#include "engine/base/Color.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Material;
class SpriteRenderer;
struct FactorAnimation;

/// The base of the components that draw an outline around a prop.
class PhysicalObjectHighlightComponent : public PhysicalLevelObjectComponent {
public:
    // An override must call this, or a running outline stays on the prop.
    void Disable() override { FinishHighlighting(); }

protected:
    virtual Material* OutlineMaterial() const = 0;
    virtual float OutlineWidth() const = 0;
    virtual Color OutlineColor() const = 0;
    virtual const FactorAnimation& OutlineThresholdAnimation() const = 0;

    void StartHighlighting();
    void FinishHighlighting();

private:
    void SetThreshold(float value);

    // Set only while an outline runs.
    Ref<SpriteRenderer> outlineSpriteRenderer;
};

}  // namespace Inkvale
