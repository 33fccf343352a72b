/*
 * Holds the two ends of a number tween beside the inherited timing. Play is const, so one object
 * can start many tweens without changing its settings.
 */
#pragma once

#include "uikit/animation/CommonAnimation.h"

namespace Inkvale::UiKit {

/// An animation from one number to another.
struct FactorAnimation : CommonAnimation {
    void Fields(FieldVisitor& visit);

    Tween Play(Callback<float> setter, TweenKey id, Callback<> callback = nullptr, bool isReversed = false) const;
    void SetDelay(float value) { delay = value; }
    void SetupData(const FactorAnimation& other);

    float beginValue = 0.0f;
    float endValue = 0.0f;
};

}  // namespace Inkvale::UiKit
