#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "events/boltreach/ui/UiBoltreachMapPropose.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class AnnouncerHandler;
class BoltreachMap;
class BoltreachProposeController;
class Button;
class EventTrigger;
class RubberScrollHelper;
class RubberScrollRect;
struct PointerEventData;

/// The spin-off map between the event's levels. It scrolls to the player's point and plays the next one; once the
/// mode is played to its end it grants the period's reward and asks the event to finish.
class UiBoltreachMapScreen final : public RewardReceiveScreen {
public:
    using RewardReceiveScreen::Show;

    /// The map has paid the period's reward.
    static inline Event<> OnShouldFinishLiveOps;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::BoltreachMap; }
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    /// Currency flies from the world's origin.
    Vector3 GetCurrencyStartPosition(const RewardData*) const override { return {}; }

    /// After a win, with the count of finished levels before it.
    void PlayLevelCompleteAnimation(int completedLevel);
    void MarkMenuEnter();
    void ScrollToPoint(int index);
    void ScrollAllMap();
    void OnScrollBegin(const PointerEventData& eventData);

    void BackButton_OnClick();
    void PlayButton_OnClick();

    BoltreachMap* Map() const { return boltreachMap; }
    int CurrentScrolledPoint() const { return currentScrolledPoint; }

private:
    void PlayScrollSound();
    /// Where the map comes to rest near `position` with `active` in sight and no point cut by the top of the window,
    /// where it would look half hidden under the title. Within the map's ends, so that it never springs back.
    Vector3 RestPosition(Vector3 position, int active) const;
    void GrantReward();
    void OnTransitionCovered();

    Ref<Button> backButton;
    Ref<BoltreachMap> boltreachMap;
    UiBoltreachMapPropose uiPropose;
    Ref<Button> playButton;
    Ref<RubberScrollRect> scrollRect;
    Ref<EventTrigger> scrollRectEventTrigger;
    Ref<Transform> liveOpsEndAnimatable;

    Ref<BoltreachProposeController> controller;
    std::shared_ptr<AnnouncerHandler> announcerHandler;
    std::shared_ptr<RubberScrollHelper> rubberScrollHelper;
    int currentScrolledPoint = -1;
};

}  // namespace Inkvale
