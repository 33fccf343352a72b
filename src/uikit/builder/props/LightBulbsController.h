#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// A string of light bulbs whose halos pulse in turn from left to right, a quarter period apart. A halo is any active
/// object below it whose name ends with "_halo", in any case.
class LightBulbsController final : public Behaviour {
public:
    /// From left to right in the controller's own frame.
    const std::vector<Ref<Transform>>& BulbHalos() const { return bulbHalos; }

    static constexpr float PulseScale = 1.6f;
    /// Seconds to grow, and as many to shrink back.
    static constexpr float HalfPeriod = 0.8f;
    /// Each bulb is this much of the period ahead of its left neighbour.
    static constexpr float PhaseStep = 0.25f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Transform>> bulbHalos;
};

}  // namespace Inkvale::UiKit
