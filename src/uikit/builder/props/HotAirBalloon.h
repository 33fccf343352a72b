#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// A balloon that drifts up and down about the height it woke at, trembling a little between the drifts, for ever.
class HotAirBalloon final : public Behaviour {
public:
    float PositionY() const { return positionY; }

    /// Each drift goes up to this far above the resting height, or as far below it, in so many seconds.
    static constexpr float MaxDrift = 3;
    static constexpr float MinDriftSeconds = 3;
    static constexpr float MaxDriftSeconds = 5;
    static constexpr float MaxTrembleSeconds = 5;

private:
    void Awake() override;
    void Start() override { StartLoop(); }
    void OnDestroy() override;
    void StartLoop();

    /// The world height at wake; the drifts move the local height about it, which agree under a parent at height 0.
    float positionY = 0;
};

}  // namespace Inkvale::UiKit
