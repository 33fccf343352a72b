/*
 * Shares out the drawing of one skeleton among part renderers. `SetSeparated` marks the
 * `SkeletonAnimation` as separated and gives each part its source and the slot where its run ends.
 * Disabling takes the source away again, so the parts draw nothing.
 */
#include "engine/skeleton/SkeletonRenderSeparator.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonPartRenderer.h"

namespace Inkvale {

void SkeletonRenderSeparator::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("partRenderers", partRenderers);
}

void SkeletonRenderSeparator::CheckContent() {
    const Ref<SkeletonAnimation> source = GetComponent<SkeletonAnimation>();
    if (!source) throw ContentError("a render separator needs a SkeletonAnimation on its object");
    for (const Ref<SkeletonPartRenderer>& part : partRenderers) {
        if (source->skeletonData && !part->firstSlot.empty()) source->skeletonData->RequireSlot(part->firstSlot);
    }
}

void SkeletonRenderSeparator::SetSeparated(bool isSeparated) {
    const Ref<SkeletonAnimation> source = GetComponent<SkeletonAnimation>();
    if (source) source->isSeparated = isSeparated && !partRenderers.empty();
    std::string endSlot;
    // Goes backwards, as a run ends where the next part's begins: first slots "", "body" and "arm"
    // get the ends "body", "arm" and "". A null part is skipped, and the run before it reaches on
    // to the next part present.
    for (auto part = partRenderers.rbegin(); part != partRenderers.rend(); ++part) {
        if (!*part) continue;
        (*part)->source = isSeparated ? source : nullptr;
        (*part)->endSlot = std::exchange(endSlot, (*part)->firstSlot);
    }
}

}  // namespace Inkvale
