#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// A countdown that its owner advances.
class SimpleTimer {
public:
    float RemainingTime() const { return remainingTime; }

    /// With no duration it calls back at once.
    void ResetTimer(float duration, Callback<> callback = nullptr) {
        remainingTime = duration;
        completeCallback = std::move(callback);
        if (duration == 0) completeCallback();
    }

    void CustomUpdate(float deltaTime) {
        if (remainingTime <= 0) return;
        remainingTime = std::max(remainingTime - deltaTime, 0.0f);
        if (remainingTime == 0) completeCallback();
    }

private:
    float remainingTime = 0;
    Callback<> completeCallback;
};

}  // namespace Inkvale
