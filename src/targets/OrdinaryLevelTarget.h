#pragma once

#include "core/enums/GameMode.h"
#include "objects/portals/ITeleportable.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

class PortalObject;
class Renderer;
class SkeletonAnimation;
class SkeletonRagdoll2D;

/// What enemies and hostages share: they stand on a dynamic body, die of one blow and pass through portals.
class OrdinaryLevelTarget : public LevelTarget, public ITeleportable {
public:
    void Fields(FieldVisitor& visit) override;

    bool AllowVisualizeDamage() const override { return true; }
    Renderer* GetRenderer() const override { return currentRenderer; }
    SkeletonAnimation* GetSkeletonAnimation() const override { return skeletonAnimation; }
    SkeletonRagdoll2D* Ragdoll2D() const override { return ragdoll2D; }
    bool TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal) override {
        return LevelTarget::TryTeleport(enteredPortal, exitPortal);
    }

protected:
    void InitializeComponents() override;
    /// The start of both kinds' lists.
    Components CreateCommonComponents() const;

    /// Of the level for which the components are built; a pooled figure may be taken into one of another kind.
    GameMode levelMode = GameMode::None;
    bool isBonusLevel = false;

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<SkeletonRagdoll2D> ragdoll2D;
    Ref<Renderer> currentRenderer;
};

}  // namespace Inkvale
