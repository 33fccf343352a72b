/*
 * Declares a screen part that owns no popup logic of its own: it reacts to the events of the
 * screen it is given and asks the rate-us service about the reward.
 */
#pragma once

#include <vector>

#include "core/skeleton/SkeletonAnimationSequencePlayer.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/IUiBehaviour.h"

namespace Inkvale {

class Button;
class FieldVisitor;
class IRateUsService;
class RateUsFeedbackPopupScreen;
class SceneObject;
class Transform;
class UiText;

/// The part of the rate-us popup that promises a gift and, once the player has rated, hands it over.
class RateUsRewardBehaviour final : public Object, public IUiBehaviour {
public:
    // The scene references and timings that the behaviour works on. Fields ties each member to a
    // name, so a renamed key no longer matches data stored under the old one.
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rewardRoot;
        std::vector<Ref<UiText>> rewardFormatTexts;
        Ref<Button> receiveRewardButton;
        Ref<UiText> descriptionText;
        Ref<Transform> fxRateFlashRoot;
        IdleEffect fxRateIdle;
        float loaderButtonShowDuration = 0.0f;
        Ref<SceneObject> loaderButton;
        SkeletonAnimationSequencePlayer::Data sequenceAnimationData;
        float animationDelay = 0.0f;
    };

    RateUsRewardBehaviour(const Data& data, RateUsFeedbackPopupScreen* screen);

    void Enable() override;
    void Disable() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    // Disable may run twice in a row through this, so what it does has to stay repeatable.
    void Deinitialize() override { Disable(); }

private:
    void PlayAppearAnimation();
    void Screen_OnRated();
    void Screen_OnShouldPlayFxs();
    void ReceiveRewardButton_OnClick();

    Data data;
    Ref<RateUsFeedbackPopupScreen> animatorScreen;
    Ref<IRateUsService> rateUsService;
};

}  // namespace Inkvale
