#pragma once

#include <vector>

#include "core/skins/SkinSkeletonType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class LevelTargetLimb;
class LevelTargetLimbPart;
class Renderer;
class ShooterAimingAnimation;
class SkeletonAnimation;
class SkeletonRagdoll2D;
class SkeletonRenderSeparator;

/// The root of a shooter's body, which names its parts. All outfits of one body shape share a template.
class ShooterSkinLink final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<Transform> forcemeterFxRoot;
    Ref<Transform> forcemeterHammerFxRoot;
    std::vector<Ref<Collider2D>> standColliders;
    /// Contacts reach only a collider's own object, so the relay has to be part of the body.
    Ref<CollisionNotifier> standNotifier;
    Ref<SkeletonRagdoll2D> ragdoll2D;
    Ref<Renderer> currentRenderer;
    std::vector<Ref<LevelTargetLimbPart>> limbsParts;
    std::vector<Ref<LevelTargetLimb>> limbs;
    Ref<ShooterAimingAnimation> aimingAnimation;
    SkinSkeletonType skinSkeletonType = SkinSkeletonType::None;
    Ref<SkeletonRenderSeparator> skeletonRenderSeparator;
};

}  // namespace Inkvale
