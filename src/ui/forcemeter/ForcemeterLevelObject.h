#pragma once

#include <memory>
#include <vector>

#include "levels/model/ComponentLevelObject.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/forcemeter/ForcemeterComponent.h"

namespace Inkvale {

class ForcemeterRewardElement;
class SkeletonAnimation;
class SpriteRenderer;

/// The force meter's machine: a tower with a scale, lamps and one reward on each segment. It answers the screen's
/// class-wide events with its own.
class ForcemeterLevelObject final : public ComponentLevelObject {
public:
    void Fields(FieldVisitor& visit) override;

    SkeletonAnimation* GetSkeletonAnimation() const { return skeletonAnimation; }
    SpriteRenderer* FadeSprite() const { return fadeSpriteRenderer; }
    /// Null outside the row.
    ForcemeterRewardElement* GetRewardElement(int i) const;
    const std::vector<std::shared_ptr<ForcemeterComponent>>& Components() const { return components; }

private:
    void InitializeComponents() override;
    void EnableComponents() override { EnableAll(components); }
    void DisableComponents() override { DisableAll(components); }

    Ref<SkeletonAnimation> skeletonAnimation;
    IdleEffect idleEffect;
    IdleEffect idleLightsEffect;
    IdleEffect idleWiresEffect;
    std::vector<Ref<ForcemeterRewardElement>> rewardElements;
    Ref<SpriteRenderer> fadeSpriteRenderer;
    IdleEffect idleSmokeEffect;
    std::vector<IdleEffect> rewardDataSceneIdleEffects;
    std::vector<std::shared_ptr<ForcemeterComponent>> components;
};

}  // namespace Inkvale
