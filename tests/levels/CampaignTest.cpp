#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "engine/base/Journal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelObjectData.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/planks/DynamicPlank.h"
#include "objects/ropes/Rope.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"

namespace Inkvale {
namespace {

/// The levels are dealt out among so many processes.
constexpr int Shares = 4;

struct Entry {
    std::string mode;
    std::string title;
    std::string type;

    bool IsDrawn() const { return mode == "Draw"; }
    bool IsSimple() const { return type == "Simple"; }
    bool IsInFirstChapter() const { return title.starts_with("draw_0"); }
};

/// Goes through its share of all playable levels.
class CampaignTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void ForEachLevel(std::string_view options, const std::function<bool(const Entry&)>& isWanted,
                      const std::function<void()>& check) {
        Boot(fmt::format("--pref main_drw_tutorial=1 {}", options));
        const Json answer = Run("levels");
        int count = 0;
        for (const Json& level : answer.At("levels").AsArray()) {
            const Entry entry{level.At("mode").AsString(), level.At("title").AsString(), level.At("type").AsString()};
            if (!isWanted(entry) || count++ % Shares != GetParam()) continue;
            SCOPED_TRACE(fmt::format("{} {}", entry.title, options));
            Run(fmt::format("level {} {}", entry.mode, entry.title));
            check();
        }
        EXPECT_GE(count, Shares);
    }

    static Level& CurrentLevel() { return *LevelsManager::Instance()->GetLevel(); }
    static LevelTargetController& Figures() { return *GameServices::Instance()->LevelControllerService()->Target(); }

    /// Props may ride or swing in such a level.
    static bool HasMachinery() {
        return std::ranges::any_of(CurrentLevel().LevelObjects(), [](const LevelObject* object) {
            return object->CanMove() || dynamic_cast<const DynamicPlank*>(object) || dynamic_cast<const Rope*>(object);
        });
    }

    /// The two ways to go through a shooter's enemies in straight lines: each time to the nearest of those left, or
    /// from the nearest to the farthest from the shooter.
    enum class Order { NearestNext, OutFromTheShooter };

    /// From the shooter through the enemies of its colour, in that order. If it has none, through the others.
    static std::vector<Vector2> StraightStroke(const Shooter& shooter, Order order) {
        const bool hasOwn = Figures().GetEnemiesCount(shooter.ColorType()) > 0;
        std::vector<Vector2> stroke{shooter.CenterPosition()};
        for (const LevelTarget* target : Figures().GetTargets()) {
            if (target->Type() == LevelTargetType::Enemy && (!hasOwn || target->ColorType() == shooter.ColorType()))
                stroke.push_back(target->FocusPostion());
        }
        for (auto next = stroke.begin() + 1; next != stroke.end(); ++next) {
            const Vector2 from = order == Order::NearestNext ? next[-1] : stroke.front();
            const auto distance = [from](Vector2 point) { return glm::distance(from, point); };
            std::iter_swap(next, std::ranges::min_element(next, stroke.end(), {}, distance));
        }
        return stroke;
    }
};

TEST_P(CampaignTest, EverySolutionWins) {
    ForEachLevel(
        "", [](const Entry&) { return true; }, [this] { EXPECT_EQ(ErrorOf("solve"), ""); });
}

/// `scripts/check-levels` tries many more seeds.
TEST_P(CampaignTest, EveryDrawnSolutionForgivesAnUnsteadyFinger) {
    for (const char* options : {"--seed 1 --fps 30", "--seed 2 --fps 30", "--seed 3 --fps 120"})
        ForEachLevel(options, &Entry::IsDrawn, [this] { EXPECT_EQ(ErrorOf("solve 1.5"), ""); });
}

TEST_P(CampaignTest, ALevelLeftAloneStandsStill) {
    ForEachLevel("--fps 30", &Entry::IsSimple, [this] {
        const std::size_t count = CurrentLevel().LevelObjects().size();
        // A level starts with its bodies asleep, and the first touch of anything wakes them: so everything is woken
        // here, and measured from the file's places, as loading takes frames in which a loose prop may fall.
        std::vector<Ref<LevelObject>> props;
        for (LevelObject* object : CurrentLevel().LevelObjects()) {
            if (object->GetRigidbody2D()) object->GetRigidbody2D()->WakeUp();
            if (!HasMachinery() && dynamic_cast<PhysicalLevelObject*>(object)) props.emplace_back(object);
        }

        Run("wait 20");
        ASSERT_EQ(CurrentLevel().CurrentState(), LevelState::Playing);
        ASSERT_EQ(CurrentLevel().LevelObjects().size(), count);
        for (const LevelTarget* target : Figures().GetTargets()) {
            EXPECT_FALSE(target->IsHitted());
            EXPECT_FALSE(target->Ragdoll2D() && target->Ragdoll2D()->IsActive()) << "a figure fell";
        }
        for (const LevelObject* prop : props) {
            const Vector3 place = prop->CurrentData()->position;
            const float turn =
                std::remainder(prop->transform->EulerAngles().z - prop->CurrentData()->rotation.z, 360.0f);
            EXPECT_LT(glm::distance(prop->transform->Position(), place), 2)
                << "the prop at " << place.x << ", " << place.y << " moved";
            EXPECT_LT(std::abs(turn), 10) << "the prop at " << place.x << ", " << place.y << " turned";
        }
    });
}

TEST_P(CampaignTest, StraightLinesDoNotWinAfterTheFirstChapter) {
    const auto isWanted = [](const Entry& entry) {
        return entry.IsDrawn() && entry.IsSimple() && !entry.IsInFirstChapter();
    };
    for (const Order order : {Order::NearestNext, Order::OutFromTheShooter}) {
        SCOPED_TRACE(order == Order::NearestNext ? "each time to the nearest" : "outwards from the shooter");
        ForEachLevel("--fps 30", isWanted, [this, order] {
            std::vector<std::vector<Vector2>> strokes;
            for (const Shooter* shooter : Figures().GetShooters()) strokes.push_back(StraightStroke(*shooter, order));
            Journal::Take();
            for (const std::vector<Vector2>& stroke : strokes) driver->finger.Draw(stroke);

            const auto isDecided = [] {
                const LevelState state = CurrentLevel().CurrentState();
                return state != LevelState::Playing && state != LevelState::FinishDrawing;
            };
            for (int tenths = 0; tenths < 60 && !isDecided(); ++tenths) driver->Wait(0.1);
            EXPECT_FALSE(std::ranges::any_of(Journal::Take(), [](const JournalEntry& entry) {
                return entry.kind == JournalKind::State && entry.name == EnumName(LevelState::AllTargetsHitted);
            })) << "straight lines won";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Share, CampaignTest, testing::Range(0, Shares));

}  // namespace
}  // namespace Inkvale
