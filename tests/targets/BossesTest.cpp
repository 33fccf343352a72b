/*
 * Plays boss levels through the scripted driver and checks how a hit leads to rockets, a change of
 * stage and, after the last stage, the boss's end. The tests read the boss's place, outline and
 * health from the scene, and effects and sounds from the journal. `RocketWatch` listens to the
 * rocket events and notes how many rockets still fly at each report, which lets a test compare the
 * order of launch, removal and stage change.
 */
#include "core/services/GameServices.h"
#include "engine/base/Time.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/data/LevelObjectData.h"
#include "levels/perfects/PerfectsManager.h"
#include "targets/TargetsTest.h"
#include "targets/boss/EnemyBoltreachBoss.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"
#include "targets/boss/stages/BossHealthBar.h"

namespace Inkvale {
namespace {

class Bosses : public TargetsTest {
protected:
    static int Stage() { return LevelStageController::CurrentStageIndex(); }
    static float Health(const EnemyBossBase* boss) { return boss->GetComponentInChildren<BossHealthBar>()->Fill(); }
    static Color Outline(const EnemyBossBase* boss) {
        return boss->GetRenderer()->propertyBlock.GetColor("_OutlineColor");
    }

    static void ExpectAt(const EnemyBossBase* boss, Vector2 place) {
        EXPECT_LT(glm::distance(Vector2(boss->transform->Position()), place), 0.3f);
    }

    // Waits for the stage index and then 2.4 seconds more, so that the boss has finished its move
    // and its change of look before a test reads them. When the stage is already the current one,
    // the pause still follows.
    void UntilStage(int stage) {
        driver->WaitUntil([stage] { return Stage() == stage; }, "the stage did not change", 5);
        Wait(2.4);
    }
};

TEST_F(Bosses, TheFlyingBossTakesOnlyItsOutlinedColourAndExplodesAfterTheLastStage) {
    Play("boss");
    const Ref<EnemyBoss> boss = Find<EnemyBoss>();
    ExpectAt(boss, {20, 30});
    EXPECT_EQ(Outline(boss), Color::FromHex("#ff5a5f"));

    // This stroke starts on the right and does not suit the first outline: the stage stays at 0,
    // although the boss has fired its rocket. The stroke from the left below is the one that
    // counts.
    Run("draw 45 -61 55 0 20 30\nwait 3");
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(TimesOf("FxBossRocketBlueTrail").size(), 1u);
    EXPECT_EQ(Clip(boss, 4), "idle");

    Run("draw -45 -61 -30 0 20 30");
    UntilStage(1);
    ExpectAt(boss, {-20, 20});
    EXPECT_EQ(Outline(boss), Color::FromHex("#3fa9ff"));
    // The boss has three stages and each hit takes a third of the bar: 1, then 2/3, then 1/3.
    EXPECT_FLOAT_EQ(Health(boss), 2.0f / 3);

    Run("draw 45 -61 30 0 -20 20");
    UntilStage(2);
    EXPECT_FLOAT_EQ(Health(boss), 1.0f / 3);

    Run("draw -45 -61 -30 -15 15 0\nuntil state EndPlaying");
    EXPECT_EQ(TimesOf("FxBossExplosion").size(), 1u);
    EXPECT_FALSE(Find<EnemyBoss>());

    // The last fight ended with the boss gone, so a replay has to bring it back with a full bar.
    Play("boss");
    EXPECT_FLOAT_EQ(Health(Find<EnemyBoss>()), 1);
    Run("solve");
}

TEST_F(Bosses, ANewStrokeWhileTheRocketsFlyTakesBackTheHit) {
    Play("boss");
    Run("draw -45 -61 -30 0 20 30\nwait 0.6");
    // The cry shows that the arrow has landed. The redraw then comes while the change of stage is
    // still pending, and must cancel it.
    ASSERT_EQ(TimesOf("BossPain").size(), 1u);

    Redraw();
    Wait(3);
    EXPECT_EQ(Stage(), 0);
    // Counted once the first redraw has settled, so that a subscription left behind by one of the
    // next five shows as a difference.
    const std::size_t subscriptions = EventBase::SubscriptionCount();
    for (int i = 0; i < 5; ++i) Redraw();
    Wait(3);
    EXPECT_EQ(EventBase::SubscriptionCount(), subscriptions);

    Run("draw -45 -61 -30 0 20 30");
    UntilStage(1);
}

TEST_F(Bosses, WithoutPathsTheBossIsPlacedAndRecolouredAtOnce) {
    Play("boss_standing");
    const Ref<EnemyBoss> boss = Find<EnemyBoss>();
    Run("draw -45 -61 -30 0 20 30");
    UntilStage(1);
    ExpectAt(boss, {-20, 20});
    EXPECT_EQ(Outline(boss), Color::FromHex("#3fa9ff"));
}

TEST_F(Bosses, TheLauncherBoneTurnsTowardsTheRocketsFirstPointAndHalfATurnMoreWhenMirrored) {
    Play("boss");
    const Ref<EnemyBoss> boss = Find<EnemyBoss>();
    SkeletonAnimation* animation = boss->GetSkeletonAnimation();
    // Brings an angle into the range from 0 to 360, so that equal directions compare equal. For
    // -315, the inner `fmod` gives -315, adding 360 gives 45, and the outer one leaves it at that.
    const auto turnOf = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
    // The rocket's first point lies 10 to the right and 10 up from the bone, which is a direction
    // of 45 degrees. With the boss mirrored by a yaw of 180, half a turn is added: 45 + 180 = 225.
    for (const auto& [yaw, expected] : {std::pair{0.0f, 45.0f}, std::pair{180.0f, 225.0f}}) {
        boss->transform->SetEulerAngles({0, yaw, 0});
        const Vector3 launcher = animation->BoneToWorldPosition(animation->FindBone("launcher_red"));
        const RocketLaunchData::Data rocket{{launcher + Vector3(10, 10, 0), launcher + Vector3(20, 20, 0)},
                                            ShooterColorType::Red};
        LevelTargetRocketLaunchComponent::OnRocketsLaunched.Raise(std::span(&rocket, 1));
        EXPECT_NEAR(turnOf(animation->FindBone("launcher_red")->rotation), expected, 0.01f) << "yaw " << yaw;
    }
}

TEST_F(Bosses, TheBakeRefusesABossThatCannotBeFought) {
    Play("boss");
    const auto rockets = [](std::string_view list) {
        return fmt::format(R"({{"rocketLaunchData": [{{"data": [{}]}}]}})", list);
    };
    const std::string records[] = {
        R"({"skinIndex": -1})",
        R"({"skinIndex": 99})",
        R"({"stagesMovement": [{"path": [[0, 99], [0, 0]]}]})",
        rockets(R"({"colorType": "Red", "trajectory": [[0, 0]]})"),
        rockets(R"({"colorType": "Red", "trajectory": [[0, 0], [0, -50], [0, -50]]})"),
        rockets(
            R"({"colorType": "Red", "trajectory": [0, 1]}, {"colorType": "Blue", "trajectory": [0, 1]}, {"colorType": "Green", "trajectory": [0, 1]})"),
    };
    // The boss's own data has to pass first. Only then does a refusal below come from the replaced
    // record and not from the rest of the data.
    LevelObjectData data = *Find<EnemyBoss>()->CurrentData();
    EXPECT_NO_THROW(Find<EnemyBoss>()->CheckData(data));
    for (const std::string& record : records) {
        data.additionalInfo = record;
        EXPECT_THROW(Find<EnemyBoss>()->CheckData(data), ContentError) << record;
    }
}

/// What the launcher reports, with the boss's rockets still in flight at each report.
class RocketWatch {
public:
    // The handlers capture `this`, so a watch has to stay where it was made.
    RocketWatch() {
        LevelTargetRocketLaunchComponent::OnRocketsLaunched.Add(
            &owner, [this](std::span<const RocketLaunchData::Data> rockets) {
                std::vector<ShooterColorType>& colors = launches.emplace_back();
                for (const RocketLaunchData::Data& rocket : rockets) colors.push_back(rocket.colorType);
                launchTimes.push_back(Time::Now());
            });
        LevelTargetRocketLaunchComponent::OnAllRocketsDestroyed.Add(&owner, [this] {
            inFlightWhenAllGone.push_back(InFlight());
            allGoneTimes.push_back(Time::Now());
        });
        // The stage is noted along with the count, so that a test can tell whether it had already
        // changed while a rocket was still flying.
        Projectiles().OnProjectileLeftGameZone.Add(&owner, [this] {
            removals.push_back({InFlight(), LevelStageController::CurrentStageIndex()});
        });
    }

    static LevelProjectileController& Projectiles() {
        return *GameServices::Instance()->LevelControllerService()->Projectile();
    }
    static long InFlight() {
        // Arrows are in the same list, so the type has to be checked. Empty references are skipped
        // before that.
        return std::ranges::count_if(Projectiles().ActiveProjectiles(), [](const Ref<Projectile>& projectile) {
            return projectile && projectile->Type() == ProjectileType::BossRocket;
        });
    }

    struct Removal {
        long inFlight;
        int stage;
        bool operator==(const Removal&) const = default;
    };

    std::vector<std::vector<ShooterColorType>> launches;
    std::vector<double> launchTimes;
    std::vector<long> inFlightWhenAllGone;
    std::vector<double> allGoneTimes;
    std::vector<Removal> removals;

private:
    // Declared last and so destroyed first, before the lists that the handlers write to.
    const Object owner;
};

/// The names of the journal's entries since it was last read that start with one of the prefixes, in order.
std::vector<std::string> Played(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> names;
    // Taking the entries uses up those that match no prefix as well. `Played({})` matches nothing,
    // so the tests call it to clear the journal before the part they care about.
    for (const JournalEntry& entry : Journal::Take()) {
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return entry.name.starts_with(prefix); }))
            names.push_back(entry.name);
    }
    return names;
}

TEST_F(Bosses, FireTheStagesRocketsInOrderAndChangeStageOnlyOnceTheLastIsGone) {
    using enum ShooterColorType;
    Play("boss_rockets");
    const RocketWatch watch;
    Played({});

    // The arrow hits the boss while both rockets still fly; the red one lands first.
    Run("draw -45 -61 -30 0 20 30\nwait 0.2");
    EXPECT_EQ(watch.launches, (std::vector<std::vector<ShooterColorType>>{{Red, Blue}}));
    EXPECT_EQ(watch.InFlight(), 2);
    // The journal keeps the order of entries: both trails begin before the one shot sound that the
    // two rockets share.
    EXPECT_EQ(Played({"Boss_shot", "FxBossRocketRed", "FxBossRocketBlue"}),
              (std::vector<std::string>{"FxBossRocketRedTrail", "FxBossRocketBlueTrail", "Boss_shot"}));
    UntilStage(1);
    // A removal with both rockets still in flight belongs to something else, such as the arrow.
    // The first one with fewer than two marks the end of the first rocket.
    const auto firstRocketGone =
        std::ranges::find_if(watch.removals, [](const RocketWatch::Removal& removal) { return removal.inFlight < 2; });
    // Has to stop the test, since the end iterator must not be dereferenced below.
    ASSERT_NE(firstRocketGone, watch.removals.end());
    EXPECT_EQ(*firstRocketGone, (RocketWatch::Removal{1, 0})) << "one rocket left, and the stage unchanged";
    EXPECT_EQ(watch.inFlightWhenAllGone, std::vector<long>{0});
    EXPECT_EQ(Played({"BossPain"}).size(), 1u);

    // A stage without rockets still sounds the launch, and has none to wait for.
    Played({});
    Run("draw -45 -61 -30 0 -20 20\nwait 0.1");
    ASSERT_EQ(watch.launches.size(), 2u);
    EXPECT_TRUE(watch.launches[1].empty());
    EXPECT_EQ(Played({"Boss_shot", "FxBossRocketRed", "FxBossRocketBlue"}), std::vector<std::string>{"Boss_shot"});
    ASSERT_EQ(watch.allGoneTimes.size(), 2u);
    // With no rocket to wait for, both events come at the same game time, so the times can be
    // compared exactly.
    EXPECT_EQ(watch.allGoneTimes[1], watch.launchTimes[1]);
    Run("until state EndPlaying");
}

TEST_F(Bosses, NeitherFireNorAwaitARocketOfOnePoint) {
    Play("boss_rockets");
    const Ref<EnemyBoss> boss = Find<EnemyBoss>();
    // The bake refuses such a record, so it is put in place here. The level keeps a pointer to it.
    static LevelObjectData record;
    record = *boss->CurrentData();
    record.additionalInfo =
        R"({"rocketLaunchData": [{"data": [{"colorType": "Red", "trajectory": [[5, 14]]}, {"colorType": "Red", "trajectory": []}]}]})";
    boss->SetData(record);
    const RocketWatch watch;
    Played({});

    Run("draw -45 -61 -30 0 20 30");
    UntilStage(1);
    // One launch with no rocket in it: the trajectory of one point and the empty one are both
    // dropped, yet the launch is reported and the stage still changes.
    EXPECT_EQ(watch.launches, std::vector<std::vector<ShooterColorType>>{{}});
    EXPECT_EQ(watch.inFlightWhenAllGone, std::vector<long>{0});
    EXPECT_EQ(Played({"Boss_shot", "FxBossRocketRed", "FxBossRocketBlue"}), std::vector<std::string>{"Boss_shot"});
    Play("boss");
}

TEST_F(Bosses, TheBruteFadesToItsNextPlaceAtEachHitAndFallsAtTheLast) {
    // The mode's tutorial comes with its first level.
    Play("aiming", "BoltreachLegacySniper");
    Play("brute", "BoltreachLegacySniper");
    const Ref<EnemyBoltreachBoss> boss = Find<EnemyBoltreachBoss>();
    // Where the boss stands at each stage. The arrow flies level, 20 above that place and from 20
    // to its left: at stage 0 from (20, -55) to (40, -55).
    const Vector2 places[] = {{40, -75}, {32, -10}, {10, -75}};
    for (int stage = 0; stage < 3; ++stage) {
        UntilStage(stage);
        ExpectAt(boss, places[stage]);
        EXPECT_FALSE(boss->Ragdoll2D()->IsActive());
        // White is the untinted colour, so the fade has to be over and fully undone by now.
        EXPECT_EQ(boss->GetSkeletonAnimation()->GetSkeleton()->FindSlot("head")->color, Color::White());
        FireArrow(places[stage] + Vector2(-20, 20), places[stage] + Vector2(0, 20));
        Wait(0.2);
        // A second blow during the change counts for nothing.
        boss->MarkHitted();
    }
    // No place is left after the third hit, so the boss goes limp instead of fading.
    EXPECT_TRUE(boss->Ragdoll2D()->IsActive());
    EXPECT_EQ(State(), LevelState::AllTargetsHitted);

    Play("brute", "BoltreachLegacySniper");
    Run("solve");
}

TEST_F(Bosses, ABeamAndAcidEachTakeOneStageFromTheBruteAndDissolveNothing) {
    Play("aiming", "BoltreachLegacySniper");
    Play("brute_hazards", "BoltreachLegacySniper");
    const Ref<EnemyBoltreachBoss> boss = Find<EnemyBoltreachBoss>();
    UntilStage(0);
    const Object listener;
    std::vector<PerfectType> perfects;
    PerfectsManager::OnPerfectReceived.Add(
        &listener, [&perfects](PerfectType type, Vector3, LevelTarget*) { perfects.push_back(type); });

    // The boss is dropped into the beam here and into the acid further down. The list of perfects
    // has to grow by exactly one each time, so a hazard that goes on touching the boss must not
    // count twice.
    Drop(boss, {62, -60});
    UntilStage(1);
    ExpectAt(boss, {32, -10});
    EXPECT_EQ(perfects, std::vector{PerfectType::LaserHit});
    EXPECT_FALSE(boss->Ragdoll2D()->IsActive());
    EXPECT_TRUE(boss->ExplodedLimbs().empty());
    EXPECT_EQ(boss->GetSkeletonAnimation()->GetSkeleton()->FindSlot("head")->color, Color::White());
    EXPECT_EQ(State(), LevelState::Playing);

    Drop(boss, {76, -8});
    UntilStage(2);
    ExpectAt(boss, {10, -75});
    EXPECT_EQ(perfects, (std::vector{PerfectType::LaserHit, PerfectType::AcidEnter}));
    // Acid dissolves the limbs of an ordinary enemy, but the boss has to keep its own, or it could
    // not go on to its next stage whole.
    EXPECT_TRUE(boss->ExplodedLimbs().empty());
    EXPECT_FALSE(boss->Ragdoll2D()->IsActive());
}

}  // namespace
}  // namespace Inkvale
