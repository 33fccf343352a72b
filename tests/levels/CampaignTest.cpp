#include "app/GameTest.h"
#include "core/services/GameServices.h"
#include "engine/base/Journal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelObjectData.h"
#include "levels/model/LevelObject.h"
#include "levels/model/Linker.h"
#include "levels/repository/IHeaderLoader.h"
#include "levels/repository/LevelsContainer.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/planks/DynamicPlank.h"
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

/// How far a prop left alone may end from the place in its file, and how far it may turn: what a prop placed at rest
/// settles by as its contacts take hold, and a rope gives under its load. A prop placed inside or above its support,
/// a ball that is not stopped from rolling, or a load that its rope drags along, goes beyond them.
constexpr float Settling = 1;
constexpr float SettlingTurn = 3;
/// Units a second: a prop still sliding or swinging after 20 s goes faster than this.
constexpr float Drift = 0.5f;
/// How far a plank or a moving wall may be seen from the line through its points: its body trails its target by a
/// step or so. It must come this near each of its points, which a tenth of a second's sampling can miss by as much.
constexpr float OffTrack = 2;

/// A plank's body moves below its object, which stays put.
Vector2 PlaceOf(const LevelObject& object) {
    const Rigidbody2D* body = object.GetRigidbody2D().Get();
    return body ? body->Position() : Vector2(object.transform->Position());
}

float TurnOf(const LevelObject& object) {
    const Rigidbody2D* body = object.GetRigidbody2D().Get();
    return body ? body->Rotation() : object.transform->EulerAngles().z;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float share = glm::dot(along, along) > 0 ? glm::dot(point - from, along) / glm::dot(along, along) : 0;
    return glm::distance(point, from + std::clamp(share, 0.0f, 1.0f) * along);
}

/// The way that a plank or a moving wall is authored to go: along the lines between its points, reaching each.
struct Track {
    static std::optional<Track> Of(LevelObject& object) {
        const LevelObjectData& data = *object.CurrentData();
        Track track{&object};
        if (dynamic_cast<DynamicPlank*>(&object)) {
            const auto route = data.ReadInfo<DynamicPlank::SerializableData>();
            track.points.emplace_back(data.position);
            for (const DynamicPlank::PathPoint& point : route.path) track.points.emplace_back(point.position);
            track.isClosed = route.cycleType == DynamicPlank::CycleType::Circle;
        } else if (object.CanMove()) {
            for (const Vector3& point : data.moveSettings.path) track.points.emplace_back(point);
            track.isClosed = data.moveSettings.isCycled;
        } else {
            return std::nullopt;
        }
        track.nearest.assign(track.points.size(), std::numeric_limits<float>::infinity());
        // It is placed at its first point, and may be past it by the time that the level takes touches.
        track.nearest.front() = glm::distance(Vector2(data.position), track.points.front());
        return track;
    }

    void Sample() {
        const Vector2 at = PlaceOf(*carrier);
        float off = std::numeric_limits<float>::infinity();
        for (std::size_t leg = 0; leg + 1 < points.size() + (isClosed ? 1 : 0); ++leg)
            off = std::min(off, DistanceToSegment(at, points[leg], points[(leg + 1) % points.size()]));
        if (points.size() == 1) off = glm::distance(at, points[0]);
        farthestOff = std::max(farthestOff, off);
        for (std::size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], glm::distance(at, points[i]));
    }

    void Check() const {
        const Vector2 start = points.front();
        EXPECT_LT(farthestOff, OffTrack) << "what sets out from " << start.x << ", " << start.y << " left its track";
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(nearest[i], OffTrack) << "what sets out from " << start.x << ", " << start.y << " never reached "
                                            << points[i].x << ", " << points[i].y;
    }

    Ref<LevelObject> carrier;
    std::vector<Vector2> points;
    bool isClosed = false;
    std::vector<float> nearest;
    float farthestOff = 0;
};

/// A figure or a prop that is linked to a plank or a moving wall, and must keep its place on it.
struct Ride {
    static Ride Of(LevelObject& rider, LevelObject& carrier) {
        const LevelObjectData& riding = *rider.CurrentData();
        const LevelObjectData& carrying = *carrier.CurrentData();
        return {&rider, &carrier, Rotated(Vector2(riding.position - carrying.position), -carrying.rotation.z)};
    }

    void Sample() {
        const Vector2 place = PlaceOf(*carrier) + Rotated(offset, TurnOf(*carrier));
        farthest = std::max(farthest, glm::distance(Vector2(rider->transform->Position()), place));
    }

    void Check() const {
        const Vector3 place = rider->CurrentData()->position;
        EXPECT_LT(farthest, Settling) << "what rides from " << place.x << ", " << place.y << " lost its place";
    }

    Ref<LevelObject> rider;
    Ref<LevelObject> carrier;
    /// In the carrier's turn, as authored.
    Vector2 offset;
    float farthest = 0;
};

/// Goes through its share of all playable levels.
class CampaignTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void ForEachLevel(std::string_view options, const std::function<bool(const Entry&)>& isWanted,
                      const std::function<void()>& check) {
        // Each pass as a new player: the levels that an earlier pass won count, and a start after them would bring
        // the menu's rewards over the first level.
        BootNewPlayer(fmt::format("--pref main_drw_tutorial=1 {}", options));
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
        const LevelBodyData& body = *LevelsContainer::GetLevelData(CurrentLevel().HeaderLoader()->LoadedHeader());
        const auto objectOf = [&body](int record) -> LevelObject* {
            for (LevelObject* object : CurrentLevel().LevelObjects())
                if (object->EqualData(&body.levelObjectsData.at(record))) return object;
            return nullptr;
        };

        // A level starts with its bodies asleep, and the first touch of anything wakes them: so everything is woken
        // here, and measured from the file's places, as loading takes frames in which a loose prop may fall.
        std::vector<Track> tracks;
        for (LevelObject* object : CurrentLevel().LevelObjects()) {
            if (object->GetRigidbody2D()) object->GetRigidbody2D()->WakeUp();
            if (std::optional<Track> track = Track::Of(*object)) tracks.push_back(std::move(*track));
        }
        std::vector<Ride> rides;
        for (const Linker::Link& link : body.linkerData.links) {
            for (const int linked : link.linkedObjects) {
                LevelObject* carrier = objectOf(linked);
                if (carrier && Track::Of(*carrier)) rides.push_back(Ride::Of(*objectOf(link.mainObject), *carrier));
            }
        }
        std::vector<Ref<LevelObject>> props;
        for (LevelObject* object : CurrentLevel().LevelObjects()) {
            const bool isRider =
                std::ranges::any_of(rides, [object](const Ride& ride) { return ride.rider == object; });
            if (!isRider && dynamic_cast<PhysicalLevelObject*>(object)) props.emplace_back(object);
        }

        // Sampled often enough that a track's turning points are seen within a unit or two.
        for (int tenths = 0; tenths < 200; ++tenths) {
            driver->Wait(0.1);
            if (CurrentLevel().LevelObjects().size() != count) break;
            for (Track& track : tracks) track.Sample();
            for (Ride& ride : rides) ride.Sample();
        }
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
            const Rigidbody2D* rigidbody = prop->GetRigidbody2D().Get();
            const Vector3 now = prop->transform->Position();
            EXPECT_LT(glm::distance(Vector2(now), Vector2(place)), Settling)
                << "the prop at " << place.x << ", " << place.y << " moved to " << now.x << ", " << now.y;
            EXPECT_LT(std::abs(turn), SettlingTurn) << "the prop at " << place.x << ", " << place.y << " turned";
            if (rigidbody && rigidbody->IsSimulated())
                EXPECT_LT(glm::length(rigidbody->Velocity()), Drift)
                    << "the prop at " << place.x << ", " << place.y << " still moves";
        }
        for (const Track& track : tracks) track.Check();
        for (const Ride& ride : rides) ride.Check();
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
