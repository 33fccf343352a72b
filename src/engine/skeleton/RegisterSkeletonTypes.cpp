/*
 * Makes the skeleton components known to the type registry by name, and names the asset folder for
 * rigs.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPartRenderer.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"

namespace Inkvale {

void RegisterSkeletonTypes() {
    TypeRegistry::Add<BoneFollower>("BoneFollower");
    TypeRegistry::Add<SkeletonAnimation>("SkeletonAnimation");
    TypeRegistry::Add<SkeletonGraphic>("SkeletonGraphic");
    TypeRegistry::Add<SkeletonPartRenderer>("SkeletonPartRenderer");
    TypeRegistry::Add<SkeletonRagdoll2D>("SkeletonRagdoll2D");
    TypeRegistry::Add<SkeletonRenderSeparator>("SkeletonRenderSeparator");
    // `SkeletonData` is declared with the assets rather than added as a type: components refer to
    // it through their `skeletonData` field.
    Assets::DeclareFolder<SkeletonData>("rigs");
}

}  // namespace Inkvale
