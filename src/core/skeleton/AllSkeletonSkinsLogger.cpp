/*
 * Writes the name of each skin of a rig to the log. A rig found by searching is kept in `asset`,
 * so later calls use it again; without a rig or its data nothing is logged.
 */
#include "core/skeleton/AllSkeletonSkinsLogger.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Inkvale {

void AllSkeletonSkinsLogger::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("asset", asset);
}

void AllSkeletonSkinsLogger::LogAllSKins() {
    if (!asset) asset = GetComponentInChildren<SkeletonAnimation>();
    if (!asset) asset = GetComponentInParent<SkeletonAnimation>();
    if (!asset || !asset->skeletonData) return;
    for (const SkinPointer& skin : asset->skeletonData->Skins()) Log::Info("{}", skin->Name());
}

}  // namespace Inkvale
