#pragma once

#include "presentation/effects/players/RootIdleEffect.h"

namespace Inkvale {

class SkeletonGraphic;

/// A looping effect that rides a bone of a skeleton on a canvas.
class SkeletonGraphicEffect final : public RootIdleEffect {
public:
    SkeletonGraphicEffect(std::string_view effectName, Transform* rootParent);

    void SetupBoneName(SkeletonGraphic* graphic, std::string_view bone);
    /// Destroys the bone's follower too.
    void StopEffect() override;

private:
    Transform* GetFxRoot() override;

    Ref<Transform> rootParent;
    Ref<SkeletonGraphic> skeletonData;
    std::string boneName;
};

}  // namespace Inkvale
