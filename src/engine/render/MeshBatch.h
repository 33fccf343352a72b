#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendMode.h"
#include "engine/render/gpu/DrawList.h"

namespace Inkvale {

class Material;
class MaterialPropertyBlock;

struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    /// Not premultiplied.
    Color color;
    /// For `TextureFormat::Distance`: what lies above `edge` is drawn, with a border one pixel plus `softness` wide.
    /// Fill, outline and underlay are thus quads with different edges, and all text shares a draw call.
    float edge = 0.5f;
    float softness = 0;
};

/// What renderers draw into: textured, coloured triangles, each over those before it. Switching texture or blend mode
/// is cheap, since what does not overlap is regrouped into few draw calls.
class MeshBatch {
public:
    /// `pixelSize` is the world size of one pixel of the target.
    void Begin(const DrawList::Box& view, float pixelSize);
    /// Closes what is open. The device finishes the list as it draws it.
    DrawList& End();

    /// The size of one pixel in the local space that is set.
    float PixelSize() const;

    /// Local to world, for all that follows.
    void SetTransform(const glm::mat4& localToWorld) { transform = localToWorld; }

    /// Sets shader, blend mode and tint; null gives the plain ones. The block overrides the material's properties.
    /// An outline material draws one rim around all that is added until the next call.
    void SetMaterial(const Material* material, const MaterialPropertyBlock* block = nullptr);
    void SetBlendMode(BlendMode mode) { blendMode = mode; }

    /// A null texture draws plain colour. The texture must live until the frame is drawn.
    void AddTriangles(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const uint16_t> indices,
                      const Color& tint = {});
    /// Each four vertices run around one quad.
    void AddQuads(const Texture* texture, std::span<const MeshVertex> vertices, const Color& tint = {});
    /// A mesh with depth; `depths` holds each vertex's local z.
    void AddSolid(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const float> depths,
                  std::span<const uint16_t> indices);
    void AddRect(const Rect& rect, const Color& color);

    /// At its own size, with its pivot on the origin.
    void AddSprite(const Sprite& sprite, const Color& color);
    /// With its pivot on `origin`, and its x and y axes (each one unit long at its own size) as given.
    void AddSprite(const Sprite& sprite, Vector2 origin, Vector2 xAxis, Vector2 yAxis, const Color& color);
    /// With its box stretched over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color);
    /// The borders keep their size times `borderScale`, or shrink when the rectangle is too small for them.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1,
                         bool fillsCenter = true);
    /// Repeats what lies between the borders, from the bottom left.
    void AddTiledSprite(const Sprite& sprite, const Rect& rect, const Color& color, float tileScale = 1);
    /// The part of a stretched sprite inside a convex polygon, whose points run from (0, 0) at the rectangle's bottom
    /// left to (1, 1). A null sprite draws plain colour.
    void AddSpritePart(const Sprite* sprite, const Rect& rect, std::span<const Vector2> polygon, const Color& color);

    /// Only what lies inside all pushed rectangles is drawn. They are in world space.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is added between `BeginMask` and `EndMask` is not shown, but becomes a mask where it is more than half
    /// opaque. Until `PopMask`, drawing stays inside it (or outside). Masks nest, except within one that shows the
    /// outside.
    void BeginMask();
    void EndMask(bool showsInside = true);
    void PopMask();

private:
    struct Mask {
        size_t from = 0, to = 0;
        DrawList::Stencil outerStencil;
        uint8_t outerLevel = 0;
    };

    struct Outline {
        size_t from = 0;
        float width = 0;
        glm::u8vec4 color;
    };

    /// Where a stretch of a sprite's box, from 0 to 1, goes along one axis.
    struct Stretch {
        float from, to, start, end;
    };

    glm::u8vec4 Pack(const Color& color) const;
    DrawList::Vertex Place(Vector2 position, Vector2 uv, glm::u8vec4 color) const;
    void Convert(std::span<const MeshVertex> vertices, const Color& tint);
    void Submit(const Texture* texture, std::span<const DrawList::Vertex> vertices, std::span<const uint16_t> indices);
    void AddPatch(const Sprite& sprite, Stretch x, Stretch y, glm::u8vec4 color);
    void AddBordered(const Sprite& sprite, const Rect& rect, const Color& color, float scale, bool fillsCenter,
                     bool tiles);
    void CloseOutline();

    DrawList list;
    DrawList::State state;
    glm::mat4 transform{1};
    float pixelSize = 1;
    BlendMode blendMode = BlendMode::Normal;
    Color materialTint;
    float fadeFactor = 0;
    Outline outline;
    std::vector<DrawList::Box> outerClips;
    std::vector<Mask> masks;

    std::vector<DrawList::Vertex> scratchVertices;
    std::vector<uint16_t> scratchIndices;
    std::array<std::vector<Stretch>, 2> stretches;
    std::array<std::vector<Vector2>, 2> polygons;
};

}  // namespace Inkvale
