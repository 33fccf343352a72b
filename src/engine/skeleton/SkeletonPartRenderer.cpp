/*
 * Draws one run of slots through the skeleton it was given, and nothing while that is missing or
 * not active and enabled.
 */
#include "engine/skeleton/SkeletonPartRenderer.h"

#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {

void SkeletonPartRenderer::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("firstSlot", firstSlot);
}

void SkeletonPartRenderer::Draw(MeshBatch& batch) {
    if (source && source->IsActiveAndEnabled()) source->DrawSlots(batch, firstSlot, endSlot);
}

}  // namespace Inkvale
