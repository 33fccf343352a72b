#pragma once

#include "engine/render/Renderer.h"

namespace Inkvale {

class SkeletonAnimation;

/// Draws a run of a skeleton's slots at a sorting order of its own, while its `SkeletonRenderSeparator` is enabled.
class SkeletonPartRenderer final : public Renderer {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;

    /// The run goes from this slot to the next part's. Empty for the first part.
    std::string firstSlot;

private:
    friend class SkeletonRenderSeparator;

    Ref<SkeletonAnimation> source;
    std::string endSlot;
};

}  // namespace Inkvale
