#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/enums/LeagueType.h"
#include "core/enums/ScreenType.h"
#include "engine/base/Routine.h"
#include "events/league/LeaderBoardItem.h"
#include "events/league/LeagueRewardController.h"
#include "events/league/ui/ILeagueProposeScreens.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LeagueElements;
class LeagueProposeController;
class Localize;
class RectTransform;
class ShowAndMoveElementsHelper;
class SkeletonGraphic;
class UiLeagueLeaderBoardElement;

/// The end of a period: the league's cup, the first three and the player, with what each place pays. The opener
/// grants the rewards once it has closed.
class UiLeagueEndScreen final : public AnimatorScreen, public ILeagueEndScreen {
public:
    using Places = std::vector<ILeagueRewardController::PositionRewardData>;

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::LeagueEnd; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// No records is no rewards: the rows show all the same.
    void FillLeaderBord(const std::optional<Places>& places);
    void SetupLeaderBoard(const Places& rows) override { FillLeaderBord(rows); }
    void RefreshVisual();

    LeagueType CurrentLeagueType() const { return currentLeagueType; }
    const std::vector<Ref<UiLeagueLeaderBoardElement>>& Elements() const { return elements; }

private:
    void CreateRow(int number, const LeaderBoardItem& item, bool isPromoted, const std::optional<Places>& places);
    Routine FlyInRoutine();
    void NextButton_OnClick();

    std::vector<IdleEffect> idleEffects;
    Ref<Localize> headerLocalizeText;
    Ref<SkeletonGraphic> cupSkeletonGraphic;
    Ref<RectTransform> contentRoot;
    Ref<RectTransform> startShowRoot;
    Ref<SceneObject> greatJobLocalizeText;
    Ref<Button> nextButton;
    Ref<LeagueProposeController> controller;
    std::shared_ptr<ShowAndMoveElementsHelper> showAndMoveElementsHelper;
    std::vector<Ref<UiLeagueLeaderBoardElement>> elements;
    /// Made as the screen is set up; the pools of what it makes outlive the screen.
    std::shared_ptr<LeagueElements> elementMaker;
    RoutineHandle scrollRoutine;
    LeagueType currentLeagueType = LeagueType::None;
};

}  // namespace Inkvale
