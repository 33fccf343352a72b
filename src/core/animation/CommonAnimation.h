#pragma once

#include "engine/animation/tween/Tween.h"
#include "uikit/animation/CommonAnimation.h"

namespace Inkvale {

/// The timing of a small animation that a settings file describes: the kit's, eased smoothly unless it says otherwise.
struct CommonAnimation : UiKit::CommonAnimation {
    CommonAnimation() { curve = Curve::SmoothStep(); }

    void SetupDelay(float value) { delay = value; }
    void SetupDuration(float value) { duration = value; }

protected:
    /// Gives the tween this timing, `handler` as its id, and its callback.
    Tween Configure(const Tween& tween, TweenKey handler, Callback<> callback) const;
};

}  // namespace Inkvale
