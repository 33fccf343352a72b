#pragma once

#include "engine/base/Object.h"

namespace Inkvale {

/// A stopwatch of scaled time.
class Timer final : public Object {
public:
    void Start();
    void Stop();
    void Reset() { currentTime = 0.0f; }
    /// Seconds, to two decimals.
    float RoundedValue() const;

private:
    void BehaviourLifecycle_OnUpdate(float deltaTime) { currentTime += deltaTime; }

    float currentTime = 0.0f;
};

}  // namespace Inkvale
