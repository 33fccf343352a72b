#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Transform;

/// Flies a trail effect between two points of the world. Made by `Make`, it lives until its last flight is over.
class TrailAnimationHelper final : public Object, public IInitializable, public IDeinitializable {
public:
    TrailAnimationHelper(VectorAnimation trailAnimation, std::string_view fxKey, Transform* trailRoot);

    void Initialize() override {}
    /// Takes the flying trails away, without their callbacks.
    void Deinitialize() override;

    /// Calls back on arrival, also when there is no such effect. The trail lingers for the added delay.
    void PlayTrail(Vector3 startPosition, Vector3 endPosition, Callback<> callback = nullptr,
                   float additionalTrailHideDelay = 0.0f);

private:
    std::string fxKey;
    VectorAnimation trailAnimation;
    Ref<Transform> trailRoot;
    std::vector<HeldEffect> trails;
};

}  // namespace Inkvale
