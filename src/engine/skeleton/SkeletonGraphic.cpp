/*
 * Draws the posed skeleton on a canvas at `unitSize`, and is advanced by the frame loop only
 * between `OnEnable` and `OnDisable`, which undoes the steps in reverse order.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"

namespace Inkvale {

void SkeletonGraphic::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    SkeletonFields(visit);
    visit("unitSize", unitSize);
}

void SkeletonGraphic::Draw(MeshBatch& batch, Color tint) {
    // Nothing is drawn when there is no skeleton to pose.
    if (Skeleton* posed = PoseForDrawing()) posed->Draw(batch, posed->Slots(), tint, unitSize);
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    FrameLoop::On(FramePhase::Skeletons).Add(this, &SkeletonGraphic::AdvanceByFrame);
}

void SkeletonGraphic::OnDisable() {
    FrameLoop::On(FramePhase::Skeletons).Remove(this, &SkeletonGraphic::AdvanceByFrame);
    Graphic::OnDisable();
}

}  // namespace Inkvale
