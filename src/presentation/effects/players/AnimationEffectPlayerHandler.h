#pragma once

#include "core/animation/AnimationActionHandler.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Transform;

/// Plays an effect at a bone when a skeleton on a canvas sends an event, and lets it fade on another.
class AnimationEffectPlayerHandler final : public AnimationActionHandler {
public:
    AnimationEffectPlayerHandler(SkeletonGraphic* skeletonGraphic, std::string_view eventName,
                                 std::string_view fxBoneName, std::string_view fxKey)
        : AnimationActionHandler(skeletonGraphic, eventName), fxBoneName(fxBoneName), fxKey(fxKey) {}

    void Initialize() override;
    void Deinitialize() override;

    void SetStopFxEvent(std::string_view name) { stopEventName = name; }
    /// Whether the effect moves on with the bone; it does by default.
    void SetAttachToRoot(bool value) { shouldAttachToTransform = value; }

private:
    void OnMonitorEventHappened() override;
    void AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event) override;
    void DestroyFollower();

    std::string fxBoneName;
    std::string fxKey;
    std::string stopEventName;
    bool shouldAttachToTransform = true;
    HeldEffect effectHandler;
    Ref<Transform> fxRoot;
};

}  // namespace Inkvale
