#pragma once

#include "engine/base/Event.h"
#include "presentation/effects/players/BaseAnimationEffectPlayer.h"

namespace Inkvale {

class SkeletonGraphic;

/// Plays an effect on an animation event of a skeleton on a canvas. It is a field of its holder.
class AnimationEffectPlayer final : public BaseAnimationEffectPlayer {
public:
    void Fields(FieldVisitor& visit) override;

    Event<AnimationEffectPlayer*> OnEventHappend;
    Ref<SkeletonGraphic> skeletonGraphic;

private:
    ISkeletonAnimation* Animation() const override;
    void LogCannotStart() const override;
    void RaiseEventHappend() override { OnEventHappend.Raise(this); }
};

}  // namespace Inkvale
