#pragma once

#include "ui/level/result/ResultBehaviour.h"

namespace Inkvale {

class Button;
class RewardedVideoButton;
class UiText;
class VideoOffer;

/// After a loss: try again, or skip the level. It only records the choice; the lose finisher acts on it.
class ResultLoseBehaviour final : public ResultBehaviour {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        Ref<SceneObject> headerObject;
        Ref<UiText> indexHeaderText;
        Ref<RewardedVideoButton> videoSkipButton;
        Ref<Button> freeSkipButton;
        Ref<Button> reloadButton;
    };

    ResultLoseBehaviour(const Data& data, ResultScreen* resultScreen);

    void Enable() override;
    void DeinitializeButtons() override;

private:
    void ShowChoices();
    void SkipLevel();
    void ReloadButton_OnClick();
    void ReloadAd_OnEnded();

    Data data;
    std::shared_ptr<VideoOffer> skipOffer;
};

}  // namespace Inkvale
