/*
 * Combines the enabled groups at and above a transform by walking its parents at each call, so a
 * changed group counts at the next one.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EnabledComponents.h"

namespace Inkvale {
namespace {

// The first group with the flag off decides; with no group at all the answer is true.
bool HoldsForAllGroups(const Transform& transform, bool CanvasGroup::*flag) {
    for (const Transform* at = &transform; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(*at->sceneObject);
        if (group && !(group->*flag)) return false;
    }
    return true;
}

}  // namespace

void CanvasGroup::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("alpha", alpha);
    visit("interactable", interactable);
    visit("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::AlphaAt(const Transform& transform) {
    const CanvasGroup* group = FindEnabled<CanvasGroup>(*transform.sceneObject);
    // Clamped before multiplying, so an alpha of 2 cannot make up for 0.5 above it: the result is
    // 0.5, not 1.
    return (group ? Clamp01(group->alpha) : 1.0f) * (transform.Parent() ? AlphaAt(*transform.Parent()) : 1.0f);
}

bool CanvasGroup::IsInteractableAt(const Transform& transform) {
    return HoldsForAllGroups(transform, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& transform) {
    return HoldsForAllGroups(transform, &CanvasGroup::blocksRaycasts);
}

}  // namespace Inkvale
