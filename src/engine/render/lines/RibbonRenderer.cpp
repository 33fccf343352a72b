/*
 * Turns the shared look of lines and trails into a LineMesh style, and draws any border as a
 * wider, untextured ribbon added before the main one, which then covers all but the rim.
 */
#include "engine/render/lines/RibbonRenderer.h"

#include "engine/base/Fields.h"
#include "engine/render/MeshBatch.h"

namespace Inkvale {

void RibbonRenderer::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("startWidth", startWidth);
    visit("endWidth", endWidth);
    visit("widthMultiplier", widthMultiplier);
    visit("colorGradient", colorGradient);
    visit("textureMode", textureMode);
    visit("cornerVertices", cornerVertices);
    visit("capVertices", capVertices);
    visit("borderWidth", borderWidth);
    visit("borderColor", borderColor);
}

void RibbonRenderer::DrawRibbon(MeshBatch& batch, std::span<const Vector2> worldPoints) {
    // The points are already in world space, so a transform left by an earlier draw must not move
    // them.
    batch.SetTransform(Matrix4(1));
    const LineMesh::Style style{.startWidth = startWidth * widthMultiplier,
                                .endWidth = endWidth * widthMultiplier,
                                .gradient = &colorGradient,
                                .texture = MainTexture(),
                                .textureMode = textureMode,
                                .hasRoundJoins = cornerVertices > 0,
                                .hasRoundCaps = capVertices > 0};
    if (borderWidth > 0) {
        // Only the alpha keys are taken over, so the border fades with the ribbon but takes no
        // colour from it.
        borderGradient.alphaKeys = colorGradient.alphaKeys;
        LineMesh::Style border = style;
        // Counted on both sides: a ribbon 1 wide with a border of 0.1 is drawn 1.2 wide.
        // `widthMultiplier` does not scale the border.
        border.startWidth += 2 * borderWidth;
        border.endWidth += 2 * borderWidth;
        border.color = borderColor;
        border.gradient = &borderGradient;
        border.texture = nullptr;
        LineMesh::Add(batch, worldPoints, border);
    }
    LineMesh::Add(batch, worldPoints, style);
}

}  // namespace Inkvale
