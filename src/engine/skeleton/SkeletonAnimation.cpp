/*
 * Draws a skeleton in the world and advances it once per frame while enabled. `Draw` shows all
 * slots unless the drawing is separated; `DrawSlots` shows a run of them for callers that draw the
 * figure in parts.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Fields.h"
#include "engine/base/FrameLoop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"

namespace Inkvale {

void SkeletonAnimation::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    SkeletonFields(visit);
    visit("color", color);
}

void SkeletonAnimation::Draw(MeshBatch& batch) {
    if (!isSeparated) DrawSlots(batch, {}, {});
}

void SkeletonAnimation::DrawSlots(MeshBatch& batch, std::string_view first, std::string_view end) {
    Skeleton* posed = PoseForDrawing();
    if (posed == nullptr) return;
    const std::span<const Slot> slots = posed->Slots();
    const auto find = [&](std::string_view name) { return std::ranges::find(slots, name, &Slot::Name); };
    // The run goes from `first` up to, but not including, `end`. A name that is not found gives
    // the end of the list, so an unknown `first` draws nothing and an unknown `end` draws through
    // to the last slot.
    const auto from = first.empty() ? slots.begin() : find(first);

    batch.SetTransform(transform->LocalToWorld());
    batch.SetMaterial(materialOverride ? materialOverride.Get() : SharedMaterial(), &propertyBlock);
    // If `end` lies before `first`, the run is empty rather than reversed.
    posed->Draw(batch, {from, std::max(from, find(end))}, color, UnitSize());
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    FrameLoop::On(FramePhase::Skeletons).Add(this, &SkeletonAnimation::AdvanceByFrame);
}

void SkeletonAnimation::OnDisable() {
    FrameLoop::On(FramePhase::Skeletons).Remove(this, &SkeletonAnimation::AdvanceByFrame);
    Renderer::OnDisable();
}

}  // namespace Inkvale
