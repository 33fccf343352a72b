/*
 * Declares the screen that shows a league's rows and keeps them fresh while it is open. The league
 * comes in through SetupController, the rows are kept in `elements`, and the sorting, scrolling
 * and number methods are declared over those same rows. Leaving has two triggers, the close button
 * and the end of the live event, and both run through LeaveBoard with a flag that tells them
 * apart. The helpers are held by shared pointers, while callers outside get plain pointers and
 * references to them.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/animation/NumberAnimation.h"
#include "core/enums/LeagueType.h"
#include "core/enums/ScreenType.h"
#include "engine/base/Callback.h"
#include "engine/base/Routine.h"
#include "events/league/LeaderBoardItem.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

// Forward declarations are enough here because the header holds these types through Ref,
// shared_ptr, pointers or references. A source file that calls into one of them has to include its
// header. IdleEffect and NumberAnimation are stored by value, so their headers are included above.
class Button;
class EventTrigger;
class LeagueElements;
class LeagueProposeController;
class LiveOpsEventController;
class Localize;
class LoopedInvokeTimer;
class RectTransform;
class RubberScrollHelper;
class ScrollElementsMoveUtility;
class ScrollRect;
class SkeletonGraphic;
class UiLeagueIntermediateRewardProgressBar;
class UiLeagueLeaderBoardElement;
class UiLeagueLeaderBoardElementScrollLocker;
class UiLeagueLeaderBoardRewardRootMain;
class UiLiveOpsEvent;
class UiText;

/// The running league's board: every rival and the player, the place rewards, the promotion line and the first
/// place's prize. It keeps reading the board while open, and shows at each opening how the player's place moved.
class UiLeagueLeaderBoardScreen final : public AnimatorScreen {
public:
    // Ties one league to the scene objects that belong to it. A list is used, so a league can have
    // several roots or none.
    struct VisualData {
        void Fields(FieldVisitor& visit);

        LeagueType leagueType = LeagueType::None;
        std::vector<Ref<SceneObject>> roots;
    };

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::LeagueLeaderBoard; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void SetupController(LeagueProposeController* value);
    void FillPlayers();
    void InitialScroll();
    // Holds a single callback: a second call replaces the first rather than adding to it.
    void SetOnCloseScreen(Callback<> callback) { onCloseScreen = std::move(callback); }

    void RefreshLeaderBoard(bool isFirstShow);
    void SortElements(int separatorSiblingOffset);
    int GetIndexPosition(const UiLeagueLeaderBoardElement* element) const;
    int GetIndexPositionForAnimation(const UiLeagueLeaderBoardElement* element) const;
    // The list is a new one at each call, but the rects in it are plain pointers that the caller
    // does not own.
    std::vector<RectTransform*> GetOrderedContentRects() const;
    void RefreshVisual();
    void RefreshTimeLeft();
    void RefreshIntermediateReward();
    void RefreshMainRewardData();

    // Gives the live list, not a copy. Adding or removing rows can invalidate iterators into it,
    // so don't change the board while looping over this.
    const std::vector<Ref<UiLeagueLeaderBoardElement>>& Elements() const { return elements; }
    // Null until the locker has been made. The screen keeps its own share, so a caller should not
    // store this pointer beyond the screen's life.
    UiLeagueLeaderBoardElementScrollLocker* ScrollLocker() const { return scrollLocker.get(); }

private:
    void SetupElementData(UiLeagueLeaderBoardElement& row, int number, const std::string& nickname, float skulls,
                          LeaderBordItemType ownerType, ShooterSkinType skin, bool isPromoted);
    // A template without a body in the header: the body must be visible in the source file that
    // calls it. The key's type is deduced from the argument.
    template <class Key>
    void RefreshNumbers(Key key);
    std::vector<UiLeagueLeaderBoardElement*> RowsBySkulls() const;
    UiLeagueLeaderBoardElement* PlayerRow() const;
    Vector2 GetElementScrollPosition(const UiLeagueLeaderBoardElement& row) const;
    void ScrollTo(const UiLeagueLeaderBoardElement& row);
    Routine OpeningRoutine();
    void MovePlayerRow();
    void FinishPlayerRowMove();
    // The settings of the animation sit in a member, not in a local, because a delayed tween reads
    // them after this call has returned.
    void PlaySkullsCountUp(float delay, float from, float to);
    void PlayScrollStartAnimation();
    void PulseLeadingEntries();
    void RefreshNextLeagueBackground();
    // The flag is false when the player closes the board and true when the live event has
    // finished.
    void LeaveBoard(bool isEventOver);
    void CloseButton_OnClick() { LeaveBoard(false); }
    void InfoButton_OnClick();
    void Controller_OnLiveOpsFinished() { LeaveBoard(true); }

    std::vector<VisualData> visualData;
    std::vector<IdleEffect> idleEffects;
    Ref<Button> closeButton;
    Ref<Button> infoButton;
    Ref<Localize> leagueLocalizeText;
    Ref<ScrollRect> rubberScrollRect;
    Ref<EventTrigger> eventTrigger;
    Ref<UiLeagueLeaderBoardRewardRootMain> mainReward;
    Ref<SkeletonGraphic> timerSkeletonGraphic;
    Ref<UiText> timerText;
    std::vector<Ref<UiLiveOpsEvent>> uiLiveOpsEvents;
    Ref<RectTransform> leagueSeparator;
    Ref<RectTransform> nextLeagueBackground;
    Ref<UiLeagueIntermediateRewardProgressBar> intermediateRewardProgressBar;

    Ref<LeagueProposeController> controller;
    /// The player's count-up, which its tween reads from when it starts, after its delay.
    NumberAnimation skullsCountUp;
    Ref<LiveOpsEventController> eventController;
    // The time left and the rows have a timer each, so one can be refreshed without the other.
    std::shared_ptr<LoopedInvokeTimer> timeLeftRefreshTimer;
    std::shared_ptr<LoopedInvokeTimer> leaderboardRefreshTimer;
    std::shared_ptr<RubberScrollHelper> rubberScrollHelper;
    std::shared_ptr<UiLeagueLeaderBoardElementScrollLocker> scrollLocker;
    std::shared_ptr<ScrollElementsMoveUtility> scrollElementsMoveUtility;
    std::vector<Ref<UiLeagueLeaderBoardElement>> elements;
    /// Made as the screen is set up; the pools of what it makes outlive the screen.
    std::shared_ptr<LeagueElements> elementMaker;
    RoutineHandle scrollRoutine;
    Callback<> onCloseScreen;
    int targetPlayerSiblingIndexAnimation = 0;
    // Starts false and outlasts a single call, which matters because the button and the end of the
    // event can both reach LeaveBoard during one opening.
    bool isLeaving = false;
};

}  // namespace Inkvale
