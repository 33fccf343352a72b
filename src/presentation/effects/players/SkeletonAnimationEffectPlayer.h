#pragma once

#include "engine/base/Event.h"
#include "presentation/effects/players/BaseAnimationEffectPlayer.h"

namespace Inkvale {

class SkeletonAnimation;

/// Plays an effect on an animation event of a skeleton in the world. It is a field of its holder.
class SkeletonAnimationEffectPlayer final : public BaseAnimationEffectPlayer {
public:
    void Fields(FieldVisitor& visit) override;

    Event<SkeletonAnimationEffectPlayer*> OnEventHappend;
    Ref<SkeletonAnimation> skeletonAnimation;

private:
    ISkeletonAnimation* Animation() const override;
    void LogCannotStart() const override;
    void RaiseEventHappend() override { OnEventHappend.Raise(this); }
};

}  // namespace Inkvale
