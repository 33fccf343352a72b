/*
 * Declares the chest that RouletteScreen fills and opens: the screen gives it a reward through
 * Initialize and moves it up when it starts to cost a video, while the overrides react to the way
 * it was received.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "ui/level/rewards/UiRewardElement.h"

namespace Inkvale {

class Animator;
class Image;
class SkeletonGraphic;
class TrackEntry;
class Transform;
class UiText;

namespace Ui {

/// One chest of the lottery. It learns its reward only when it is opened.
class RouletteElement final : public UiRewardElement {
public:
    // These names must match the triggers in the chest's animator controller, since they are
    // looked up by text.
    static constexpr std::string_view FreeReceiveTrigger = "FreeReceive";
    static constexpr std::string_view VideoReceiveTrigger = "VideoReceive";
    static constexpr std::string_view MoveUpAnimation = "UpAnimation";

    void Fields(FieldVisitor& visit) override;
    void Initialize(std::shared_ptr<RewardData> reward) override;
    void Deinitialize() override;

    void PlayMoveupAnimation();
    Vector3 RewardIconPosition() const;

protected:
    std::string AdsPlacement() const override;
    void OnFreeReceived() override;
    void OnReceivedFromVideo() override;

private:
    void PlayOpenAnimation();
    void OpenAnimation_OnComplete(TrackEntry* entry);
    void PlaySuitcaseFx();

    Ref<UiText> receivedCurrencyText;
    std::vector<Ref<Image>> skinImages;
    Ref<Animator> animator;
    Ref<SkeletonGraphic> skeletonGraphics;
    // Played once, without looping, on track 0 of the skeleton.
    std::string openSkeletonAnimation;
    Ref<Transform> fxReceivedRoot;
    // Counted from the end of the opening clip, not from the press.
    float fxSuitReceivedDelay = 0.0f;
    Ref<Transform> fxSuitReceivedRoot;
};

}  // namespace Ui
}  // namespace Inkvale
