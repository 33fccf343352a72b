#pragma once

#include <string_view>

#include "core/rewards/RewardData.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/IUiBehaviour.h"
#include "ui/level/rewards/UiRewardReceiveScreenSkinHandler.h"

namespace Inkvale {

class AnimatorScreen;
class Button;
class FieldVisitor;
class SceneObject;

/// A face of the reward popup: a skin before a shine, and a button that puts the rewards on and closes the popup.
class UiRewardReceiveBehaviour : public Object, public IUiBehaviour {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        UiRewardReceiveScreenSkinHandler::Data skinData;
        IdleEffect idleShineEffect;
        Ref<Button> applyButton;
    };

    void Enable() override;
    void Disable() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    void Deinitialize() override;

    /// Counts from the next `PlayFx` that has to create the effect.
    void SetupFxKey(std::string_view fxKey) { data.idleShineEffect.SetFxKey(fxKey); }
    void PlayFx();
    void StopFx() { data.idleShineEffect.StopEffect(); }
    virtual void SetupReward(const RewardList& rewards) = 0;

protected:
    UiRewardReceiveBehaviour(const Data& faceData, AnimatorScreen* screen);

    virtual void ApplyRewards() = 0;

    UiRewardReceiveScreenSkinHandler skinHandler;

private:
    static constexpr int ShineOrders = 20;

    void ApplyButton_OnClick();

    Data data;
    Ref<AnimatorScreen> screen;
};

}  // namespace Inkvale
