#include <string>
#include <vector>

#include "app/GameTest.h"
#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "drive/Driver.h"
#include "drive/LevelWatcher.h"
#include "engine/assets/Assets.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/data/LevelHeader.h"
#include "levels/data/LevelSolution.h"
#include "levels/repository/LevelsContainer.h"
#include "pets/bonus/BonusLevelController.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {
namespace {

struct BonusLevel {
    GameMode mode;
    std::string title;
};

/// Every bonus level of the drawing modes, as their headers say.
std::vector<BonusLevel> BonusLevels() {
    std::vector<BonusLevel> levels;
    for (const GameMode mode : EnumValues<GameMode>()) {
        if (!GameModeExtension::IsPlayable(mode) || !GameModeExtension::IsDrawingMode(mode)) continue;
        for (const LevelHeader* header : LevelsContainer::GetHeaders(mode)) {
            if (!header->isDisabled && header->levelType == LevelType::Bonus) levels.push_back({mode, header->title});
        }
    }
    return levels;
}

/// Whether any word or picture of the finger lesson can be seen.
bool LessonShows() {
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ScreenType::TutorialFinger);
    if (!screen || !screen->sceneObject->IsActiveInHierarchy()) return false;
    const auto isSeen = [](const Component& part, float alpha) {
        return part.IsActiveAndEnabled() && alpha * CanvasGroup::AlphaAt(*part.transform) > 0;
    };
    for (const Image* image : screen->GetComponentsInChildren<Image>()) {
        if (isSeen(*image, image->color.a)) return true;
    }
    for (const TextLabel* label : screen->GetComponentsInChildren<TextLabel>()) {
        if (!label->ShownText().empty() && isSeen(dynamic_cast<const Component&>(*label), label->GetColor().a))
            return true;
    }
    return false;
}

/// A game on a new save, whose first lesson, on drawing, is due, in the bonus levels as elsewhere. Each frame it notes
/// whether the lesson shows outside the moments in which a bonus throw takes a stroke: from its slow-down on, until a
/// stroke has been fired or the throw has fallen away.
class StrokeLessonTest : public GameTest, public Object {
protected:
    StrokeLessonTest() {
        Boot();
        driver->WaitUntil([] { return LevelWatcher::CurrentState() != LevelState::None; }, "the game did not start");
        BonusLevelController& bonus = Bonus();
        bonus.OnDecelerationBegin.Add(this, [this](int) { isThrowTaking = true; });
        bonus.OnStageEnded.Add(this, [this](int) { isThrowTaking = false; });
        bonus.OnStopObjects.Add(this, [this](int) { ++stops; });
        driver->OnFrame.Add(this, [this] {
            const bool shows = LessonShows();
            if (shows && !isThrowTaking) ++framesShownUntaken;
            if (shows && !wasShown) ++showings;
            wasShown = shows;
        });
    }
    ~StrokeLessonTest() override {
        Bonus().OnDecelerationBegin.RemoveAll(this);
        Bonus().OnStageEnded.RemoveAll(this);
        Bonus().OnStopObjects.RemoveAll(this);
        driver->OnFrame.RemoveAll(this);
    }

    static BonusLevelController& Bonus() {
        return *GameServices::Instance()->LevelControllerService()->BonusLevelController();
    }

    /// Each from the new save's standing: the level before it was counted as its end was decided, and a count of
    /// finished levels would make the pets' lessons due.
    void Play(const BonusLevel& level) {
        for (const GameMode mode : EnumValues<GameMode>())
            GameServices::Instance()->CommonStatisticService()->SetLevelsFinishedCount(mode, 0);
        CustomPreferenceStore::SetInt("unique_levels_count", 0);
        Run(fmt::format("level {} {}", EnumName(level.mode), level.title));
        isThrowTaking = wasShown = false;
        framesShownUntaken = showings = stops = 0;
    }

    /// The first stroke of the level's solution, through world points.
    void DrawFirstStroke(const BonusLevel& level) {
        const LevelSolution& solution = Assets::Require<LevelSolution>(LevelSolution::PathOf(level.title));
        std::string command = "draw";
        for (const Vector2& point : solution.steps.front().draw) command += fmt::format(" {} {}", point.x, point.y);
        Run(command);
    }

    bool HasFired() { return !Run("wait 0.1\nstate").At("level").At("projectiles").AsArray().empty(); }

    bool isThrowTaking = false;
    bool wasShown = false;
    int framesShownUntaken = 0;
    int showings = 0;
    int stops = 0;
};

TEST_F(StrokeLessonTest, InEveryBonusLevelTheLessonShowsOnlyWhileAStrokeIsTakenAndTheStrokeItAsksForFires) {
    const std::vector<BonusLevel> levels = BonusLevels();
    ASSERT_GE(levels.size(), 11u);
    for (const TutorialType lesson : {TutorialManager::DrawTutorialType(), TutorialType::DrawBonus}) {
        // The drawing lesson comes first wherever it is due, the bonus one after it.
        if (lesson == TutorialType::DrawBonus) TutorialManager::CompleteTutorial(TutorialManager::DrawTutorialType());
        for (const BonusLevel& level : levels) {
            SCOPED_TRACE(fmt::format("{} in {}", EnumName(lesson), level.title));
            TutorialManager::RemoveTurorial(lesson);
            Play(level);

            // A stroke before the throw slows down freezes nothing and fires nothing, and the lesson stays due.
            Run("wait 0.3");
            DrawFirstStroke(level);
            EXPECT_FALSE(HasFired());
            EXPECT_EQ(stops, 0);
            driver->WaitUntil(LessonShows, "the lesson did not show", 10);
            EXPECT_EQ(framesShownUntaken, 0);

            // The stroke that it asks for, as soon as it shows, freezes the crates and fires.
            DrawFirstStroke(level);
            EXPECT_TRUE(HasFired());
            EXPECT_EQ(stops, 1);
            EXPECT_TRUE(TutorialManager::WasTutorialCompleted(lesson));
            EXPECT_FALSE(LessonShows());
        }
    }
}

TEST_F(StrokeLessonTest, LeftAloneTheLessonGoesWithEachThrowThatFallsAwayAndComesBackWithTheNext) {
    for (const BonusLevel& level : BonusLevels()) {
        SCOPED_TRACE(level.title);
        Play(level);
        // Each throw falls away slowly when nothing freezes it.
        driver->WaitUntil([] { return Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::Result); },
                          "the level did not end", 180);
        EXPECT_EQ(framesShownUntaken, 0);
        EXPECT_EQ(showings, 3);
        EXPECT_FALSE(TutorialManager::WasTutorialCompleted(TutorialManager::DrawTutorialType()));
    }
}

}  // namespace
}  // namespace Inkvale
