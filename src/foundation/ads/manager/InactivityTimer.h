#pragma once

#include "engine/base/Event.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// Measures, in scaled time, for how long the screen has not been touched.
class InactivityTimer final : public SingletonBehaviour<InactivityTimer> {
public:
    float InactivityTime() const { return inactivityTime; }
    void ResetInactivityTimer() { inactivityTime = 0.0f; }

    /// Raised in every frame in which the time grows.
    Event<> OnUpdateInactivityTimer;
    /// While it answers false the time stands still.
    std::function<bool()> UpdateTimerCondition;

private:
    void Update() override;

    float inactivityTime = 0.0f;
};

}  // namespace Inkvale
