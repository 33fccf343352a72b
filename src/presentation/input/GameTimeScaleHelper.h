#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// Changes the speed of the game at the player's next touch, until it is deinitialised.
class GameTimeScaleHelper final : public Object, public IInitializable, public IDeinitializable {
public:
    static constexpr float DefaultTimeScale = 1.0f;

    explicit GameTimeScaleHelper(float targetTimeScale) : targetTimeScale(targetTimeScale) {}

    void Initialize() override;
    void Deinitialize() override;

private:
    void TouchManager_OnBeganTouchAnywhere() { StopWaitingAndSet(targetTimeScale); }
    void StopWaitingAndSet(float timeScale);

    float targetTimeScale;
};

}  // namespace Inkvale
