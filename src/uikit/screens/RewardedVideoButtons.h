#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdActionResultType.h"

namespace Inkvale {
class Button;
class IAdvertisingManager;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class IUiManager;

/// A button that asks for a rewarded video of its placement and reports every outcome. With no video ready it waits
/// with a loader and a countdown, and shows the video by itself once one is.
class SingleRewardedVideoButton : public Behaviour {
public:
    static constexpr float ButtonTimerValue = 10.0f;
    static constexpr int ButtonLabelCounterValue = 9;

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    virtual void Initialize(std::string buttonPlacement);
    virtual void SetInteractable(bool isOn);
    virtual void ResetButtonCondition();
    bool IsWaiting() const { return isTimerStarted; }
    int CounterValue() const { return currentCounterValue; }
    const std::string& Placement() const { return placement; }

    Event<AdActionResultType> OnRewardedVideoShown;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnRewardedVideoShow(AdActionResultType type);
    IAdvertisingManager* AdvertisingManager();
    IUiManager* UiManager();
    void RequestVideo();
    /// The video picture and the counter, without the loader.
    void ShowVideoLook();
    void ResetTimer();

    Ref<Button> rewardButton;
    Ref<SceneObject> videoImageComponent;
    Ref<SceneObject> advertisingLoaderComponent;
    Ref<UiText> counter;
    bool isTimerStarted = false;
    int currentCounterValue = ButtonLabelCounterValue;
    float remainingTime = ButtonTimerValue;
    std::string placement;

private:
    void RewardButton_OnClick();
    void UpdateLabel();

    Ref<Object> advertisingManager;
    Ref<Object> uiManager;
};

/// With a skip button beside it.
class BaseRewardVideoButton : public SingleRewardedVideoButton {
public:
    void Fields(FieldVisitor& visit) override;
    void SetInteractable(bool isOn) override;

    Event<> OnSkipButtonClick;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SkipButton_OnClick();

    Ref<Button> skipButton;
};

/// Shows what its placement offers at this level: a video, a free reward, or only the way on.
class RewardedVideoButton : public BaseRewardVideoButton {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    /// Keeps the placement's settings, or the defaults without an advertising manager; an unknown placement throws.
    void Initialize(std::string buttonPlacement) override;
    void SetInteractable(bool isOn) override;
    void ResetButtonCondition() override;
    const RewardedVideoPlacementSettings& PlacementSettings() const { return placementSettings; }

    Event<RewardedVideoShowingAdsState, AdActionResultType, float> OnRewardedVideoButtonShow;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedVideoShow(AdActionResultType type) override;
    virtual void FreeRewardButton_OnClick();

    Ref<Button> freeRewardButton;
    Ref<SceneObject> rewardButtonComponent;
    Ref<SceneObject> secondaryButtonComponent;
    Ref<SceneObject> freeRewardButtonComponent;
    RewardedVideoPlacementSettings placementSettings;
};

/// Its own skip button shows only where the placement offers no video.
class CompositeRewardedVideoButton final : public RewardedVideoButton {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void SetInteractable(bool isOn) override;
    void ResetButtonCondition() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> compositeSkipButton;
    Ref<SceneObject> compositeSkipButtonComponent;
};

/// The plain video button of the kit's screens.
class RewardedVideoAdvertisingButton final : public BaseRewardVideoButton {
public:
    /// Stops waiting for a video; the loader stays as it is.
    void StopRewardRequest() { isTimerStarted = false; }

    Event<AdActionResultType> OnRewardedVideoButtonShow;

private:
    void OnRewardedVideoShow(AdActionResultType type) override;
};

}  // namespace Inkvale::UiKit
