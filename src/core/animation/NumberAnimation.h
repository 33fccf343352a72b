#pragma once

#include "core/animation/ValueAnimation.h"

namespace Inkvale {

/// A number that counts up or down.
struct NumberAnimation : ValueAnimation<float> {
    /// Reads `beginValue` only when the tween starts, so the record must last as long as the tween or its `handler`.
    Tween Play(Callback<float> setter, TweenKey handler, Callback<> callback = nullptr) const;
};

}  // namespace Inkvale
