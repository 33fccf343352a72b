#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/lines/LineMesh.h"

namespace Inkvale {

/// The look that lines and trails share. Their texture is the material's "_MainTex".
class RibbonRenderer : public Renderer {
public:
    void Fields(FieldVisitor& visit) override;

    /// In world units, whatever the object's scale.
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Gradient colorGradient;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Above 0, corners and ends are round; how finely follows from their angle.
    int cornerVertices = 1;
    int capVertices = 0;
    /// A rim on each side, drawn behind the ribbon and fading with it.
    float borderWidth = 0;
    Color borderColor;

protected:
    void DrawRibbon(MeshBatch& batch, std::span<const Vector2> worldPoints);

private:
    Gradient borderGradient;
};

}  // namespace Inkvale
