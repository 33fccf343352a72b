#pragma once

#include <memory>
#include <vector>

#include "engine/base/Guid.h"
#include "events/mansion/MansionProposeController.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class Animator;
class Button;
class MansionRoom;
class UiMansionHammerPropose;
class UiMansionRewardPropose;
class UiMansionSwipe;
class UiText;

/// Keeps the mansion's widgets and music in step with its rooms as the pages move.
class ProposalAnimationHandler final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(std::vector<Ref<MansionRoom>> rooms, UiMansionSwipe* swipe, UiMansionHammerPropose* hammers,
                    UiMansionRewardPropose* income);
    void Deinitialize();
    void RefreshMusic();
    void EnableProposals();
    void DisableProposals();
    /// The widget of the current room's state shows; the other hides.
    void RefreshProposals();

private:
    MansionRoom* CurrentRoom() const;
    void Swipe_OnSwipeBegin() { DisableProposals(); }
    void Swipe_OnSwipeEnd();
    void I_OnOpened();
    void I_OnCompleted() { EnableProposals(); }

    Ref<Animator> mainAnimator;
    std::vector<Ref<MansionRoom>> rooms;
    Ref<UiMansionSwipe> swipe;
    Ref<UiMansionHammerPropose> uiHammerPropose;
    Ref<UiMansionRewardPropose> uiMansionRewardPropose;
    Guid musicGuid;
    std::string prevSfxKey;
};

/// The mansion: its rooms are the pages of a swipe, with the hammer offer or the room's income over the current one.
/// Whatever a room or a widget hands out is granted here.
class UiMansion final : public RewardReceiveScreen, public IMansionEnterScreen {
public:
    static constexpr float ElementsWidth = 2208.0f;

    void Fields(FieldVisitor& visit) override;
    void Show() override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::Mansion; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;

    void MarkHardEnter(int indexToScroll, CurrencyType currencyType) override;
    void MarkMenuEnter() override;
    void MarkTutorialMenuEnter() override;

    const std::vector<Ref<MansionRoom>>& Rooms() const { return mansionRooms; }
    UiMansionSwipe* Swipe() const { return screenSwipe.Get(); }
    bool IsHardEnter() const { return isHardEnter; }
    /// The room that the mansion would go to now, and whether it would.
    bool TryFindRoomIndexToScroll(int& roomForScroll, bool isStart) const;

private:
    void ScrollToRoom(int index);
    void SendLevelStart();
    void SendLevelFinish();
    void RefreshProposal();
    void Room_OnCompleted();
    void UiMansionRewardPropose_OnClaimStart(int roomIndex);
    void UiMansionRewardPropose_OnClaimEnd(int roomIndex);
    void BackButton_OnClick();
    void UiMansion_OnShouldReceiveReward(std::shared_ptr<RewardData> reward);
    void UiMansion_OnShouldReceiveRewardWithCallback(std::shared_ptr<RewardData> reward, Callback<> callback);
    Routine ExpandRoutine();

    Ref<Button> backButton;
    Ref<UiMansionHammerPropose> uiHammerPropose;
    Ref<UiMansionRewardPropose> uiMansionRewardPropose;
    std::vector<Ref<MansionRoom>> mansionRooms;
    Ref<UiMansionSwipe> screenSwipe;
    Ref<ProposalAnimationHandler> proposalAnimationHandler;
    float shownDeltaWidth = 0.0f;
    RoutineHandle expandRoutine;
    bool isHardEnter = false;
    bool isLeaving = false;
};

/// The popup that names how many levels open the mansion.
class UiMansionMenuScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    void Show() override;
    ScreenType GetScreenType() const override { return ScreenType::MansionMenu; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    Ref<UiText> bodyText;
    std::vector<Ref<Button>> closeButtons;
};

}  // namespace Inkvale
