/*
 * Declares the badge that adds a multiplier text, a skeleton animation and bone followers to the
 * base badge, by overriding its setup, teardown and announcement hook.
 */
#pragma once

#include "core/skeleton/SkeletonAnimationSequencePlayer.h"
#include "engine/base/Callback.h"
#include "events/happyhours/UiLiveOpsEvent.h"

namespace Inkvale {

class BoneFollower;
class UiText;

/// The animated badge that shows the multiplier.
class UiHappyHoursEvent final : public UiLiveOpsEvent {
public:
    static constexpr std::string_view MultiplierTextFormat = "x{0}";

    void Fields(FieldVisitor& visit) override;
    void Initialize(LiveOpsEventController* eventController) override;
    void Deinitialize() override;

private:
    // Reached through the base class's ForcePropose once its checks have passed, and before the
    // controller is told that the announcement was made.
    void OnForcePropose() override;
    void PlayAppearAnimation(float delay, Callback<> onAppeared);
    void PlayAnnouncement();

    SkeletonAnimationSequencePlayer::Data sequenceAnimationData;
    Ref<UiText> multiplierText;
    std::vector<Ref<BoneFollower>> boneFollowerGraphics;
    float animationDelay = 0.0f;
    float forceProposeAnimationDelay = 0.0f;
    float forceProposeFxsDelay = 0.0f;
    Ref<Transform> fxForceProposeRoot;
};

}  // namespace Inkvale
