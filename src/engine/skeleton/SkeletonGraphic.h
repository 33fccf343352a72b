#pragma once

#include "engine/skeleton/ISkeletonAnimation.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

/// Plays a skeleton on a canvas, masked and tinted like any graphic. The rig's origin is at the rectangle's pivot.
class SkeletonGraphic final : public Graphic, public ISkeletonAnimation {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override { CheckSkeletonContent(); }
    Transform& GetTransform() const override { return *transform; }
    float UnitSize() const override { return unitSize; }

    void Draw(MeshBatch& batch, Color tint) override;

    /// Canvas units to a unit of the rig. At 20, a standing figure is about 520 high.
    float unitSize = 20;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Inkvale
