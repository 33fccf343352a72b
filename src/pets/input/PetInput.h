#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// The steering of one called pet, in the words of the shooter's drawing: a press, directions, a release.
class PetInput final : public Object, public IInitializable, public IDeinitializable {
public:
    void Initialize() override;
    void Deinitialize() override;

    /// From a press until a finish that fails.
    bool IsDrawActive() const { return isDrawActive; }
    void InvokeOnStartDraw(Vector3 position);
    void InvokeOnDraw(Vector2 direction, float deltaTime) const { OnDraw.Raise(direction, deltaTime); }
    void InvokeOnFinishDraw(bool success, Vector3 position);

    Event<> OnResetDraw;
    Event<Vector3> OnStartDraw;
    Event<Vector2, float> OnDraw;
    Event<bool, Vector3> OnDrawFinish;

private:
    void Stage_OnStartChangeStage();

    bool isDrawActive = false;
};

}  // namespace Inkvale
