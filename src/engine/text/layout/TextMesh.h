#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshBatch.h"

namespace Inkvale {

class GlyphAtlas;
class TextLayout;
struct TextStyle;

/// The quads of a laid-out text. All underlays come first, then all outlines, then all fills, so that no outline covers
/// a neighbouring letter.
class TextMesh {
public:
    /// An arc has its crest over `center`.
    void Build(const TextLayout& layout, const TextStyle& style, Vector2 center);
    /// The tint's colour reaches only the fill, and its alpha everything.
    void Draw(MeshBatch& batch, Color tint) const;

private:
    /// False when the atlas ran full.
    bool Fill(const TextLayout& layout, const TextStyle& style);
    void Bend(float radius, Vector2 center);

    std::shared_ptr<GlyphAtlas> atlas;
    std::vector<MeshVertex> underlays;
    std::vector<MeshVertex> outlines;
    std::vector<MeshVertex> fills;
};

}  // namespace Inkvale
