#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Event.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/menu/rateus/RateUsRewardBehaviour.h"

namespace Inkvale {

class Animator;
class Button;
class Image;
class InputField;
class SceneObject;
class Transform;

/// Asks for one to five stars. More than three lead to the store's page; fewer only earn the thanks. The text of the
/// feedback form is not sent anywhere.
class RateUsFeedbackPopupScreen final : public AnimatorScreen {
public:
    /// A button, and its stand-in for while it cannot be used. Either may be missing.
    struct StateButton {
        void Fields(FieldVisitor& visit);
        void SetActive(bool isActive) const { Show(isActive, !isActive); }
        void DisableAll() const { Show(false, false); }

        Ref<Button> activeButton;
        Ref<SceneObject> inactiveButton;

    private:
        void Show(bool showsActive, bool showsInactive) const;
    };

    struct StarButton {
        void Fields(FieldVisitor& visit);

        Ref<Button> button;
        Ref<Animator> bounceAnimator;
        Ref<Image> fillStar;
        std::string audioKey;
    };

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    ScreenType GetScreenType() const override { return ScreenType::RateUsFeedbackScreen; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void PlayRatedFxs() { OnShouldPlayFxs.Raise(); }

    Event<> OnRated;
    Event<> OnShouldPlayFxs;

private:
    static constexpr std::string_view SwitchToRewardAnimatorKey = "SwitchToReward";
    static constexpr float MoveContainerDuration = 0.5f;
    static constexpr int CountRateStarsToFeedback = 3;

    void ShowStars(int count);
    void OpenStore();
    void FinishLoading();
    void RunRatedAction();
    void MoveContainer(const Transform& target);

    void StarButton_OnClick(int index);
    void RateButton_OnClick();
    void SendFeedbackButton_OnClick();
    void ClosePopupButton_OnClick();
    void InputField_OnValueChanged(const std::string& newText);
    void Application_OnEnteredBackground(bool isInBackground);

    Ref<Button> closePopupButton;
    Ref<Button> nextStateButton;
    StateButton rateStateButton;
    std::vector<StarButton> starButtons;
    /// Shown while the text is empty.
    Ref<SceneObject> caret;
    Ref<InputField> inputField;
    Ref<Button> openInStoreButton;
    StateButton sendFeedbackStateButton;
    /// It makes way for the keyboard.
    Ref<Transform> containerRoot;
    Ref<Transform> centerContainerRoot;
    Ref<Transform> upContainerRoot;
    RateUsRewardBehaviour::Data commonData;

    Tween moveTween;
    double moveStartTime = 0.0;
    int currentRateStars = 0;
    std::string previousText;
    std::shared_ptr<RateUsRewardBehaviour> uiCustomBehaviour;
};

}  // namespace Inkvale
