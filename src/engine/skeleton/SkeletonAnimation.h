#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/ISkeletonAnimation.h"

namespace Inkvale {

/// Plays a skeleton in the world, and is its renderer.
class SkeletonAnimation final : public Renderer, public ISkeletonAnimation {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override { CheckSkeletonContent(); }
    Transform& GetTransform() const override { return *transform; }

    void Draw(MeshBatch& batch) override;
    /// Draws the slots from `first` up to, but without, `end`. An empty name stands for that end of the list.
    void DrawSlots(MeshBatch& batch, std::string_view first, std::string_view end);

    /// While set, it is drawn with this in place of its own material: the outline of a marked enemy. It outlasts
    /// `Initialize`, and `propertyBlock` applies to it too.
    Ref<Material> materialOverride;
    Color color;

private:
    friend class SkeletonRenderSeparator;

    void OnEnable() override;
    void OnDisable() override;

    bool isSeparated = false;
};

}  // namespace Inkvale
