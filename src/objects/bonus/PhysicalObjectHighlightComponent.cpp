/*
 * Draws the outline with a second sprite renderer on a child object of the prop. Starting creates
 * the child and plays the threshold animation into its property block; finishing kills the
 * animation and destroys the child. The renderer reference also serves as the sign that an outline
 * is running.
 */
#include "objects/bonus/PhysicalObjectHighlightComponent.h"

#include <utility>

#include "core/animation/ValueAnimation.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void PhysicalObjectHighlightComponent::StartHighlighting() {
    if (outlineSpriteRenderer) {
        CustomDebug::Log("Attempt to start highlighting without finish");
        FinishHighlighting();
    }

    outlineSpriteRenderer =
        SceneObject::Create("OutlineSpriteRenderer", sourceLevelObject->transform)->AddComponent<SpriteRenderer>();
    const SpriteRenderer& own = *sourceLevelObject->GetSpriteRenderer();
    SpriteRenderer& outline = *outlineSpriteRenderer;
    // Copied once, so a sprite that the prop gets later does not reach a running outline.
    outline.sprite = own.sprite;
    outline.sortingLayer = own.sortingLayer;
    outline.sortingOrder = own.sortingOrder + 2;
    outline.SetSharedMaterial(OutlineMaterial());
    outline.propertyBlock.SetFloat("_OutlineWidth", OutlineWidth());
    outline.propertyBlock.SetColor("_OutlineColor", OutlineColor());

    SetThreshold(OutlineThresholdAnimation().beginValue);
    OutlineThresholdAnimation().Play({this, &PhysicalObjectHighlightComponent::SetThreshold}, this);
}

void PhysicalObjectHighlightComponent::FinishHighlighting() {
    if (!outlineSpriteRenderer) return;
    // The target is the one given to Play, so this ends the threshold animation before its
    // renderer goes.
    Tweens::Kill(this);
    Destroy(std::exchange(outlineSpriteRenderer, nullptr)->sceneObject);
}

void PhysicalObjectHighlightComponent::SetThreshold(float value) {
    if (outlineSpriteRenderer) outlineSpriteRenderer->propertyBlock.SetFloat("_ThresholdEnd", value);
}

}  // namespace Inkvale
