/*
 * Drives the tweens from the frame loop: fixed ones in the step phase, normal ones in a phase of
 * their own, both through Advance. Dead and nested tweens leave the list only at FrameEnd, so
 * entries keep their index while Advance walks them and a callback adds more.
 */
#include "engine/animation/tween/TweenList.h"

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Inkvale {

TweenList& TweenList::Get() {
    return ClassWide<TweenList>();
}

TweenList::TweenList() {
    FrameLoop::On(FramePhase::StepTweens).Add(this, [this] { Advance(UpdateType::Fixed); });
    FrameLoop::On(FramePhase::Tweens).Add(this, [this] { Advance(UpdateType::Normal); });
    FrameLoop::On(FramePhase::FrameEnd).Add(this, [this] {
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->isNested; });
    });
}

std::weak_ptr<TweenState> TweenList::Add(std::shared_ptr<TweenState> tween, TweenKey subject) {
    tween->subject = tween->target = subject;
    return tweens.emplace_back(std::move(tween));
}

void TweenList::Advance(UpdateType type) {
    const float scaled = Time::DeltaTime();
    // Takes the time scale back out of a fixed step: 0.02 s at scale 0.5 is 0.04 s unscaled. The
    // check keeps scale 0 from being a divisor.
    const float unscaled =
        type == UpdateType::Fixed && Time::Scale() > 0 ? scaled / Time::Scale() : Time::UnscaledDeltaTime();
    ForEach([&](TweenState& tween) {
        // A pause holds from the moment it is set, or a tween of the time scale would undo it in the same frame.
        if (tween.update != type || (!tween.isUnscaled && Time::Scale() == 0)) return;
        try {
            tween.Advance(tween.isUnscaled ? unscaled : scaled);
        } catch (...) {
            Log::CurrentException();
            tween.Kill(false);
        }
    });
}

}  // namespace Inkvale
