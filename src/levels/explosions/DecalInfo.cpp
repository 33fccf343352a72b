/*
 * Puts a named attachment into a named slot of a skeleton, with both names filled in through a
 * field visitor; an info with either name empty leaves the skeleton unchanged.
 */
#include "levels/explosions/DecalInfo.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {

void DecalInfo::Fields(FieldVisitor& visit) {
    visit("slotName", slotName);
    visit("attachmentName", attachmentName);
}

void DecalInfo::ChangeAttachment(SkeletonAnimation* workAnimation) const {
    if (slotName.empty() || attachmentName.empty()) return;
    SkeletonUtility::SetAttachment(workAnimation, slotName, attachmentName);
}

}  // namespace Inkvale
