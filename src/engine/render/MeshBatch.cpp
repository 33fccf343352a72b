/*
 * Turns sprites, rectangles and meshes into world-space vertices and records them in a draw list.
 * Transform, material, clips and masks are state that later additions read, so they must be set
 * first. The additions meet in `Submit`, which picks the program and decides whether blending is
 * needed. Outlines and masks remember marks in the list and later repeat the draws between them
 * with changed state. `Begin` resets all this, and `End` must come before the list is used,
 * because it adds the last open rim.
 */
#include "engine/render/MeshBatch.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Inkvale {

namespace {

using Program = DrawList::Program;
using Stencil = DrawList::Stencil;

constexpr std::array<uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr int OutlineCopies = 8;
constexpr int MaxTilesPerAxis = 256;

// Clamps to 0 and 255. Not-a-number fails both comparisons and gives 0; 0.5 gives 127.5, rounded
// to 128.
uint8_t ToByte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? uint8_t(std::lround(channel * 255)) : 0;
}

glm::u8vec4 Premultiplied(const Color& color) {
    // Alpha is capped before it multiplies, so an alpha of 2 does not double the colour. Channels
    // are clamped after: red 2 at alpha 0.5 becomes 255.
    const float alpha = std::min(color.a, 1.f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

/// Keeps the part of a convex polygon where `side * (point[axis] - limit)` is not negative.
void CutPolygon(const std::vector<Vector2>& polygon, int axis, float limit, float side, std::vector<Vector2>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float inA = side * (a[axis] - limit), inB = side * (b[axis] - limit);
        if (inA >= 0) kept.push_back(a);
        // The edge crosses the limit here. The two distances lie on different sides, so their
        // difference is not zero. From 0 to 4 with limit 1 and side 1 they are -1 and 3, and -1 /
        // -4 puts the point a quarter along, at 1.
        if ((inA >= 0) != (inB >= 0)) kept.push_back(a + (b - a) * (inA / (inA - inB)));
    }
}

}  // namespace

void MeshBatch::Begin(const DrawList::Box& view, float worldPixelSize) {
    list.Reset(view);
    pixelSize = worldPixelSize;
    state = {};
    // Must be emptied before `SetMaterial` below, which closes an open outline: an old mark would
    // point into the list as it was before the reset.
    outline = {};
    transform = Matrix4(1);
    outerClips.clear();
    masks.clear();
    SetMaterial(nullptr);
}

DrawList& MeshBatch::End() {
    CloseOutline();
    return list;
}

float MeshBatch::PixelSize() const {
    // The cross product of the two axes is the factor by which area grows, and its root the mean
    // scale: axes of length 2 and 8 at right angles give 4, so a pixel of 0.01 becomes 0.0025. The
    // lower bound avoids dividing by zero when the transform is flat.
    return pixelSize / std::sqrt(std::max(std::abs(Cross(transform[0], transform[1])), 1e-12f));
}

void MeshBatch::SetMaterial(const Material* material, const MaterialPropertyBlock* block) {
    // The open rim belongs to what was added under the previous material, so it is finished before
    // a new one can start at the list's end.
    CloseOutline();
    static const MaterialPropertyBlock none;
    const MaterialPropertyBlock& shared = material ? *material : none;
    const MaterialPropertyBlock& own = block ? *block : none;
    // The block's value wins, then the material's, then the fallback.
    const auto number = [&](auto name, float fallback) { return own.GetFloat(name, shared.GetFloat(name, fallback)); };
    const auto color = [&](auto name) { return own.GetColor(name, shared.GetColor(name)); };
    const auto texture = [&](auto name) { return own.GetTexture(name, shared.GetTexture(name)); };

    const Shader shader = material ? material->shader : Shader::Sprite;
    blendMode = material ? material->blend : BlendMode::Normal;
    materialTint = color("_Color");
    state.testsDepth = shader == Shader::Solid;
    state.fadeFrom = state.fadeTo = nullptr;
    if (shader == Shader::Outline) {
        outline = {list.Mark(), number("_OutlineWidth", 1) * number("_ThresholdEnd", 1),
                   Premultiplied(color("_OutlineColor"))};
    } else if (shader == Shader::Crossfade) {
        const Sprite* first = texture("_FirstTex");
        const Sprite* second = texture("_SecTex");
        // If one picture is missing, the other fades into itself. If both are, `fadeFrom` stays
        // null, which the other methods take as no crossfade, and sprites draw as usual.
        state.fadeFrom = first ? first : second;
        state.fadeTo = second ? second : first;
        fadeFactor = Clamp01(number("_Blend", 0));
    }
}

// Shifted silhouettes behind the picture need no room around it in the atlas, and join the parts of a figure.
void MeshBatch::CloseOutline() {
    // Taking the outline out leaves an empty one, so closing twice adds nothing.
    const Outline rim = std::exchange(outline, {});
    if (rim.width <= 0 || rim.color.a == 0) return;
    // Marked before any copy is added, so that each round repeats the picture alone and not the
    // earlier copies.
    const size_t end = list.Mark();
    for (int i = 0; i < OutlineCopies; ++i) {
        // The copies stand 45 degrees apart: for a width of 2 the first moves by (2, 0) and the
        // fifth by (-2, 0).
        const Vector3 shift(Rotated({rim.width, 0}, 360.f * float(i) / OutlineCopies), 0);
        list.Repeat(rim.from, end, [&](DrawList::State& copy, std::span<DrawList::Vertex> vertices) {
            // Draws that raise or lower the stencil are left unshifted and uncoloured, so that
            // masks inside the outlined part keep their place.
            if (copy.stencil == Stencil::Raise || copy.stencil == Stencil::Lower) return;
            if (copy.program == Program::Textured) copy.program = Program::Silhouette;
            copy.blends = true;
            for (DrawList::Vertex& vertex : vertices) {
                vertex.position += shift;
                // The rim fades with the picture: a rim channel of 200 under a vertex alpha of 128
                // becomes 100. The product needs integers, as it would overflow a byte.
                vertex.color = glm::ivec4(rim.color) * int(vertex.color.a) / 255;
            }
        });
    }
    // The copies were added after the picture and would otherwise cover it.
    list.SlideUnder(rim.from, end);
}

glm::u8vec4 MeshBatch::Pack(const Color& color) const {
    glm::u8vec4 packed = Premultiplied(color * materialTint);
    // In premultiplied blending, alpha 0 adds the colour without dimming what lies beneath.
    // Additive and normal draws can therefore share one blend state.
    if (blendMode == BlendMode::Additive) packed.a = 0;
    return packed;
}

// Takes the point at z = 0 and the matrix as affine: its third column and its bottom row are not
// read.
DrawList::Vertex MeshBatch::Place(Vector2 at, Vector2 uv, glm::u8vec4 color) const {
    const Matrix4& m = transform;
    return {{m[0].x * at.x + m[1].x * at.y + m[3].x, m[0].y * at.x + m[1].y * at.y + m[3].y,
             m[0].z * at.x + m[1].z * at.y + m[3].z},
            uv,
            color,
            {fadeFactor, 0}};
}

void MeshBatch::Convert(std::span<const MeshVertex> vertices, const Color& tint) {
    scratchVertices.clear();
    for (const MeshVertex& vertex : vertices) {
        scratchVertices.push_back(Place(vertex.position, vertex.uv, Pack(vertex.color * tint)));
        // `extra` has two uses. In a crossfade it keeps the fade factor that `Place` wrote;
        // otherwise it carries the edge and softness for distance textures.
        if (!state.fadeFrom) scratchVertices.back().extra = {vertex.edge, vertex.softness};
    }
}

void MeshBatch::Submit(const Texture* texture, std::span<const DrawList::Vertex> vertices,
                       std::span<const uint16_t> indices) {
    const bool isMask = state.stencil == Stencil::Raise;
    const auto shows = [](const DrawList::Vertex& vertex) { return vertex.color != glm::u8vec4(0); };
    // A draw whose vertices are all zero would change nothing and is dropped. The whole colour is
    // compared, not just alpha, because additive vertices have alpha 0 and still show. Mask draws
    // are kept whatever their colour.
    if (indices.empty() || (!isMask && std::ranges::none_of(vertices, shows))) return;

    state.texture = state.fadeFrom ? &state.fadeFrom->GetTexture() : texture;
    // The order matters: a crossfade overrides the caller's texture, and a mask without a texture
    // draws as `Flat`.
    if (state.fadeFrom) {
        state.program = Program::Crossfade;
    } else if (!texture) {
        state.program = Program::Flat;
    } else if (isMask) {
        state.program = Program::Mask;
    } else {
        state.program = texture->Format() == TextureFormat::Distance ? Program::Distance : Program::Textured;
    }
    // Blending is off only for an opaque texture whose vertices all have alpha 255. The texture is
    // not null where it is read, since `Textured` is chosen only when there is one.
    state.blends = state.program != Program::Textured || !texture->SamplingMode().isOpaque ||
                   std::ranges::any_of(vertices, [](const DrawList::Vertex& vertex) { return vertex.color.a < 255; });
    list.Add(state, vertices, indices);
}

void MeshBatch::AddTriangles(const Texture* texture, std::span<const MeshVertex> vertices,
                             std::span<const uint16_t> indices, const Color& tint) {
    Convert(vertices, tint);
    Submit(texture, scratchVertices, indices);
}

void MeshBatch::AddQuads(const Texture* texture, std::span<const MeshVertex> vertices, const Color& tint) {
    Convert(vertices, tint);
    // Quads are submitted one by one, so an invisible one is dropped without its neighbours.
    // Leftover vertices are ignored: 10 vertices give two quads.
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4) Submit(texture, {&scratchVertices[i], 4}, QuadIndices);
}

void MeshBatch::AddSolid(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const float> depths,
                         std::span<const uint16_t> indices) {
    Convert(vertices, {});
    // `Place` treats the points as flat, so the depth is added here along the transform's z axis.
    // `depths` must be at least as long as `vertices`.
    for (size_t i = 0; i < vertices.size(); ++i) scratchVertices[i].position += Vector3(transform[2]) * depths[i];
    Submit(texture, scratchVertices, indices);
}

void MeshBatch::AddRect(const Rect& rect, const Color& color) {
    // Without a sprite these points also serve as texture coordinates, which lets a crossfade fill
    // the rectangle with its pictures.
    constexpr std::array<Vector2, 4> whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    AddSpritePart(nullptr, rect, whole, color);
}

void MeshBatch::AddSprite(const Sprite& sprite, const Color& color) {
    AddSprite(sprite, sprite.Box(), color);
}

void MeshBatch::AddSprite(const Sprite& sprite, Vector2 origin, Vector2 xAxis, Vector2 yAxis, const Color& color) {
    const Sprite::Layout& layout = sprite.GetLayout();
    // The quad covers just the drawn part of the box, measured from the pivot. If that starts at x
    // = 2 and is 5 wide, an x axis of (2, 0) puts it from 4 to 14 right of the origin.
    const Vector2 corner = origin + xAxis * layout.drawn.x + yAxis * layout.drawn.y;
    const Vector2 across = xAxis * layout.drawn.width, up = yAxis * layout.drawn.height;
    const glm::u8vec4 packed = Pack(color);
    const std::array quad{Place(corner, layout.uvMin, packed),
                          Place(corner + across, {layout.uvMax.x, layout.uvMin.y}, packed),
                          Place(corner + across + up, layout.uvMax, packed),
                          Place(corner + up, {layout.uvMin.x, layout.uvMax.y}, packed)};
    Submit(&sprite.GetTexture(), quad, QuadIndices);
}

void MeshBatch::AddSprite(const Sprite& sprite, const Rect& rect, const Color& color) {
    if (state.fadeFrom) return AddRect(rect, color);
    const Vector2 scale = rect.Size() / sprite.Size();
    // Finds where the pivot falls. A box from -1 to 1 stretched over 10 to 18 has scale 4, so the
    // pivot lands at 10 + 4 = 14.
    AddSprite(sprite, rect.Min() - sprite.Box().Min() * scale, {scale.x, 0}, {0, scale.y}, color);
}

void MeshBatch::AddSlicedSprite(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale,
                                bool fillsCenter) {
    if (!sprite.HasBorder()) return AddSprite(sprite, rect, color);
    AddBordered(sprite, rect, color, borderScale, fillsCenter, false);
}

void MeshBatch::AddTiledSprite(const Sprite& sprite, const Rect& rect, const Color& color, float tileScale) {
    AddBordered(sprite, rect, color, tileScale, true, true);
}

// Splits each axis into the low border, the middle pieces and the high border, then draws a patch
// for each pair of column and row.
void MeshBatch::AddBordered(const Sprite& sprite, const Rect& rect, const Color& color, float scale, bool fillsCenter,
                            bool tiles) {
    for (int axis = 0; axis < 2; ++axis) {
        const float size = sprite.Size()[axis], low = sprite.GetLayout().border[axis],
                    high = sprite.GetLayout().border[axis + 2];
        const float start = rect.Min()[axis], end = rect.Max()[axis];
        // Borders of 3 and 5 at scale 1 in a rectangle 4 wide shrink by half to 1.5 and 2.5,
        // leaving no middle.
        const float fit = low + high > 0 ? std::min(scale, (end - start) / (low + high)) : scale;
        const Stretch middle{low / size, 1 - high / size, start + low * fit, end - high * fit};
        const float length = middle.end - middle.start;
        // Limits the number of patches: tiles of 1 over a length of 1024 grow to 4, which makes
        // 256 of them.
        const float tile = tiles ? std::max((size - low - high) * scale, length / MaxTilesPerAxis) : length;

        std::vector<Stretch>& row = stretches[axis];
        row.assign(1, {0, middle.from, start, middle.start});
        for (float done = 0; tile > 0 && done < length; done += tile) {
            const float part = std::min(tile, length - done);
            // The last tile is cut, not squeezed: tiles of 4 over a length of 10 give 4, 4 and 2,
            // the last showing the first half of the middle. Without tiling, one piece spans the
            // whole length.
            row.push_back({middle.from, Lerp(middle.from, middle.to, part / tile), middle.start + done,
                           middle.start + done + part});
        }
        row.push_back({middle.to, 1, middle.end, end});
    }
    const glm::u8vec4 packed = Pack(color);
    const auto& [columns, rows] = stretches;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < columns.size(); ++x) {
            const bool isCenter = x > 0 && y > 0 && x + 1 < columns.size() && y + 1 < rows.size();
            if (fillsCenter || !isCenter) AddPatch(sprite, columns[x], rows[y], packed);
        }
    }
}

void MeshBatch::AddPatch(const Sprite& sprite, Stretch x, Stretch y, glm::u8vec4 color) {
    if (x.start == x.end || y.start == y.end) return;
    const Sprite::Layout& layout = sprite.GetLayout();
    // Converts fractions of the box to fractions of the drawn part. For a box from 0 to 10 drawn
    // from 2 to 7, the range 0 to 1 becomes -0.4 to 1.6.
    const auto inDrawnPart = [&](Vector2 inBox) {
        return (layout.box.Min() + inBox * sprite.Size() - layout.drawn.Min()) / layout.drawn.Size();
    };
    const Vector2 from = inDrawnPart({x.from, y.from}), to = inDrawnPart({x.to, y.to});
    const Vector2 keptFrom = glm::clamp(from, 0.f, 1.f), keptTo = glm::clamp(to, 0.f, 1.f);
    Vector2 start(x.start, y.start), end(x.end, y.end);
    for (int axis = 0; axis < 2; ++axis) {
        // Borders that meet leave a middle of no width, which is stretched as it is.
        if (to[axis] - from[axis] < 1e-6f) continue;
        const float scale = (end[axis] - start[axis]) / (to[axis] - from[axis]);
        // Moves the ends in by what the clamping cut off. With -0.4 to 1.6 laid over 0 to 20, the
        // scale is 10 and the quad runs from 4 to 14. A stretch wholly outside the drawn part
        // shrinks to no width.
        start[axis] += (keptFrom[axis] - from[axis]) * scale;
        end[axis] += (keptTo[axis] - to[axis]) * scale;
    }
    const Vector2 uvStart = state.fadeFrom ? Vector2(x.from, y.from) : sprite.Uv(keptFrom);
    const Vector2 uvEnd = state.fadeFrom ? Vector2(x.to, y.to) : sprite.Uv(keptTo);
    const std::array quad{Place(start, uvStart, color), Place({end.x, start.y}, {uvEnd.x, uvStart.y}, color),
                          Place(end, uvEnd, color), Place({start.x, end.y}, {uvStart.x, uvEnd.y}, color)};
    Submit(&sprite.GetTexture(), quad, QuadIndices);
}

void MeshBatch::AddSpritePart(const Sprite* sprite, const Rect& rect, std::span<const Vector2> polygon,
                              const Color& color) {
    if (state.fadeFrom) sprite = nullptr;
    auto& [points, spare] = polygons;
    points.assign(polygon.begin(), polygon.end());
    const Rect drawn = sprite ? sprite->DrawnFraction() : Rect{0, 0, 1, 1};
    for (int axis = 0; axis < 2; ++axis) {
        // Two cuts per axis, from `points` to `spare` and back, so the result ends in `points`.
        CutPolygon(points, axis, drawn.Min()[axis], 1, spare);
        CutPolygon(spare, axis, drawn.Max()[axis], -1, points);
    }

    scratchVertices.clear();
    scratchIndices.clear();
    for (Vector2 point : points) {
        const auto index = uint16_t(scratchVertices.size());
        // A fan around the first point, which works because cutting keeps the polygon convex: five
        // points give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give no indices, and `Submit` drops
        // the draw.
        if (index >= 2) scratchIndices.insert(scratchIndices.end(), {0, uint16_t(index - 1), index});
        // The position uses the fraction of the box, the texture that of the drawn part: with 0.2
        // to 0.7 drawn, 0.45 becomes 0.5.
        const Vector2 uv = sprite ? sprite->Uv((point - drawn.Min()) / drawn.Size()) : point;
        scratchVertices.push_back(Place(rect.Min() + point * rect.Size(), uv, Pack(color)));
    }
    Submit(sprite ? &sprite->GetTexture() : nullptr, scratchVertices, scratchIndices);
}

void MeshBatch::PushClip(const Rect& rect) {
    // The whole outer box is saved, since an intersection cannot be undone.
    outerClips.push_back(state.clip);
    state.clip = state.clip & DrawList::Box{rect.Min(), rect.Max()};
}

void MeshBatch::PopClip() {
    // Needs a matching `PushClip`; the stack must not be empty.
    state.clip = outerClips.back();
    outerClips.pop_back();
}

void MeshBatch::BeginMask() {
    masks.push_back({.from = list.Mark(), .outerStencil = state.stencil, .outerLevel = state.stencilLevel});
    state.stencil = Stencil::Raise;
}

void MeshBatch::EndMask(bool showsInside) {
    masks.back().to = list.Mark();
    state.stencil = Stencil::Test;
    // The mask raised its pixels one above the outer level. Going up with them selects the inside;
    // staying selects the outside.
    if (showsInside) ++state.stencilLevel;
}

void MeshBatch::PopMask() {
    // Copied, because `pop_back` destroys the entry.
    const Mask mask = masks.back();
    masks.pop_back();
    list.Repeat(mask.from, mask.to, [](DrawList::State& copy, std::span<DrawList::Vertex>) {
        copy.stencil = Stencil::Lower;
        // The shape was raised from the level stored in its draws, so it now stands one higher and
        // is lowered from there.
        ++copy.stencilLevel;
    });
    state.stencil = mask.outerStencil;
    state.stencilLevel = mask.outerLevel;
}

}  // namespace Inkvale
