#pragma once

#include "core/lifecycle/TrackableBehaviour.h"
#include "engine/base/Event.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"

namespace Inkvale {

class TextLabel;

/// Asks for a rewarded video when pressed and reports how that ended; its screen grants the reward. With no video
/// ready it shows a spinner and waits, without limit, and then starts the video by itself.
class BaseRewardedVideoButton : public TrackableBehaviour {
public:
    enum class State { Idle = 0, Loading = 1 };

    void Fields(FieldVisitor& visit) override;

    void Initialize(std::string_view newPlacement, AdModule newAdModule = AdModule::RewardedVideo);
    /// Ends a wait. It leaves the button listening, so `DeinitializeButtons` belongs after it.
    void Deinitialize();
    /// However often this is called, one press asks once.
    void InitializeButtons() { ClickEvent().AddOnce(this, &BaseRewardedVideoButton::Button_OnClick); }
    void DeinitializeButtons() { ClickEvent().RemoveAll(this); }

    /// Restores the look and listens again, but a wait goes on.
    void CancelAdShowRequest();
    /// The same, and no video starts by itself later.
    void StopWaiting();
    bool IsWaiting() const { return isTimerActive; }
    void SetNormalStateActive(bool active);
    /// The length of the countdown, in seconds.
    void SetupTicksCount(int count) { ticksCount = count; }

    const std::string& Placement() const { return placement; }
    State GetState() const { return state; }
    bool CanShowVideo() const;

    Event<AdActionResultType> OnVideoShowEnded;
    Event<> OnClick;

protected:
    virtual Event<>& ClickEvent() = 0;

private:
    void Update() override;
    void Button_OnClick();
    void ShowVideo();
    void Advertising_OnVideoEnded(AdActionResultType result);
    void EnterLoadingState();

    Ref<SceneObject> loadingStateRoot;
    Ref<SceneObject> normalStateRoot;
    /// Seconds to a turn of the circle.
    float rotateDuration = 1.0f;
    Ref<Transform> loadingCircle;
    Ref<TextLabel> counterText;
    int ticksCount = 9;
    std::string placement;
    AdModule adModule = AdModule::RewardedVideo;
    State state = State::Idle;
    /// It waits for a video.
    bool isTimerActive = false;
};

}  // namespace Inkvale
