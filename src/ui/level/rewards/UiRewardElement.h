#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardType.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/level/VideoOffer.h"

namespace Inkvale {

class Button;
class RewardedVideoButton;
class SceneObject;

/// A cell that shows one reward and the way in which it can be taken. Its screen does the granting.
class UiRewardElement : public Component, public IDeinitializable {
public:
    INKVALE_MEMBER_ENUM(State, None = 0, Free = 1, ForVideo = 2, Received = 3, ForCurrency = 4);
    INKVALE_MEMBER_ENUM(RecievePlacement, None = 0, Free = 1, ForVideo = 2, ForCurrency = 3);

    struct ReceivedVisual {
        void Fields(FieldVisitor& visit);

        RewardType rewardType = RewardType::None;
        Ref<SceneObject> root;
    };

    /// A button that serves one state belongs under that state's root: nothing else disables it.
    struct StateVisual {
        void Fields(FieldVisitor& visit);

        State state = State::None;
        Ref<SceneObject> root;
    };

    void Fields(FieldVisitor& visit) override;

    void InitializeVideoButton();
    virtual void Initialize(std::shared_ptr<RewardData> reward) { rewardData = std::move(reward); }
    /// Lets go of the video button.
    void Deinitialize() override { videoOffer.Close(); }
    virtual void InitializeButtons();
    virtual void DeinitializeButtons();

    const std::shared_ptr<RewardData>& GetRewardData() const { return rewardData; }
    bool IsReceived() const { return currentState == State::Received; }
    bool IsForVideo() const { return currentState == State::ForVideo; }
    bool IsForCurrency() const { return currentState == State::ForCurrency; }
    void SetState(State state);
    void RefreshVisual();

    /// The player asks for the reward.
    Event<UiRewardElement*, RecievePlacement> OnShouldReceive;

protected:
    virtual std::string AdsPlacement() const = 0;
    virtual void ReceiveReward(RecievePlacement placement) { OnShouldReceive.Raise(this, placement); }
    virtual void OnFreeReceived() { ReceiveReward(RecievePlacement::Free); }
    virtual void OnReceivedFromVideo() { ReceiveReward(RecievePlacement::ForVideo); }

private:
    /// May be missing.
    Ref<Button> receiveButton;
    Ref<RewardedVideoButton> videoButton;
    std::vector<ReceivedVisual> receivedVisuals;
    std::vector<StateVisual> stateVisuals;

    VideoOffer videoOffer;
    State currentState = State::None;
    std::shared_ptr<RewardData> rewardData;
};

}  // namespace Inkvale
