#pragma once

#include "presentation/effects/players/IdleEffect.h"
#include "ui/level/result/ResultBehaviour.h"

namespace Inkvale {

class Button;
class RewardedVideoButton;
class SkeletonGraphic;
class VideoOffer;

/// Offers the outfit whose bar has filled, for a video.
class ResultClaimSkinBehaviour final : public ResultBehaviour {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        Ref<SceneObject> headerRootObject;
        Ref<SkeletonGraphic> animation;
        IdleEffect openSkinVfx;
        Ref<RewardedVideoButton> getSkinButton;
        Ref<Button> skipSkinButton;
        /// Seconds for which a claimed outfit is shown, unless the player touches the screen.
        float delayAfterClaim = 0.0f;
    };

    ResultClaimSkinBehaviour(const Data& data, ResultScreen* resultScreen);

    void Enable() override;
    void Disable() override;
    void DeinitializeButtons() override;
    void Deinitialize() override { Disable(); }

private:
    void PlayReceivedAnimation();
    void ClaimSkin();
    void StopWaiting();
    void Leave();
    void SkipSkinButton_OnClick();

    Data data;
    std::shared_ptr<VideoOffer> skinOffer;
};

}  // namespace Inkvale
