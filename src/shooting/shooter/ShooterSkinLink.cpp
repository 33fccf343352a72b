/*
 * Hands the parts of a shooter's body to a visitor, each under a text name. The visitor decides
 * what is done with them. One that matches by name depends on these strings, so a string has to
 * stay as it is even when its member is renamed.
 */
#include "shooting/shooter/ShooterSkinLink.h"

#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

void ShooterSkinLink::Fields(FieldVisitor& visit) {
    // This override replaces the base's version, so the base's own fields are visited only through
    // this call.
    Component::Fields(visit);
    visit("skeletonAnimation", skeletonAnimation);
    visit("forcemeterFxRoot", forcemeterFxRoot);
    visit("forcemeterHammerFxRoot", forcemeterHammerFxRoot);
    visit("standColliders", standColliders);
    visit("standNotifier", standNotifier);
    visit("ragdoll2D", ragdoll2D);
    visit("currentRenderer", currentRenderer);
    visit("limbsParts", limbsParts);
    visit("limbs", limbs);
    visit("aimingAnimation", aimingAnimation);
    visit("skinSkeletonType", skinSkeletonType);
    visit("skeletonRenderSeparator", skeletonRenderSeparator);
}

}  // namespace Inkvale
