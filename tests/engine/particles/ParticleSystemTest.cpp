/*
 * Checks particle systems from emission to drawing. Most cases build a system from a few JSON
 * fields, run frames of a chosen length and then look at its particles or at pixels of a captured
 * screen. The numbers are picked so that the count, age or place of the particles follows from
 * rate, lifetime and distance. The last cases load presets and check how the systems in them work
 * together.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Inkvale {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields are pasted into a JSON object after the sprite, so they must be a list of members
    // without outer braces. The doubled braces are the format string's way of writing single ones.
    Ref<ParticleSystem> Make(std::string_view fields, Transform* parent = nullptr) {
        return Spawn(fmt::format(R"({{"ParticleSystem": {{"sprite": "effects/dot", {}}}}})", fields), parent)
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsWhereItWasPlacedAfterActivationAndThenDies) {
    const Ref<ParticleSystem> system = Make(R"("burst": 5, "delay": 0.5, "lifetime": 1, "ratePerUnit": 1)");
    // Draws from a copy of the game's generator, which leaves the original where it was. If
    // emitting drew from the original, the comparison at the end would fail.
    const std::uint64_t nextGameNumber = RandomGenerator(Random::Generator()).NextBits();
    system->transform->SetPosition(Vector2(20, 10));
    RunSeconds(0.4);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_TRUE(system->Particles().empty());
    RunSeconds(0.4);
    // Only the burst is there. The move from the origin to (20, 10) came before the first frame
    // and is not counted as travel, which at one particle per unit would have added some 22 more.
    ASSERT_EQ(system->Particles().size(), 5u);
    EXPECT_EQ(system->Particles()[0].position, Vector2(20, 10));
    RunSeconds(1);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(Random::Generator().NextBits(), nextGameNumber);
}

TEST_F(ParticleSystemTest, GivesTheSameCloudAtAnyFrameRate) {
    std::vector<Particle> oldest;
    for (const int framesPerSecond : {4, 120}) {
        const Ref<ParticleSystem> system =
            Make(R"("rate": 10, "duration": 0.55, "lifetime": 5, "speed": 40, "spread": 0, "drag": 2, "gravity": 30)");
        RunSeconds(1, framesPerSecond);
        // At 10 per second for 0.55 seconds, particles are due at 0.1, 0.2 and so on to 0.5. At 4
        // frames per second several of them fall into one frame of 0.25 seconds, and each must
        // still start at its own time.
        ASSERT_EQ(system->Particles().size(), 5u);
        oldest.push_back(system->Particles()[0]);
    }
    EXPECT_NEAR(oldest[0].position.y, oldest[1].position.y, 0.01);
    // The oldest was born at 0.1 and is 0.9 seconds old. Age is a share of the lifetime, here 5
    // seconds.
    EXPECT_NEAR(oldest[0].Age(), 0.9f / 5, 1e-3);
}

TEST_F(ParticleSystemTest, PausesStopsClearsAndReplays) {
    const Ref<ParticleSystem> system = Make(R"("loop": true, "prewarm": true, "rate": 20, "lifetime": 1)");
    RunFrames();
    // The prewarm fills the system at once: 20 per second living for 1 second make 20 after a
    // single frame.
    EXPECT_NEAR(system->Particles().size(), 20, 1);
    system->Pause();
    RunSeconds(2);
    EXPECT_NEAR(system->Particles().size(), 20, 1);
    system->Stop();
    RunSeconds(0.5);
    // Stopping also ends the pause. Nothing new is emitted while the old particles age on, so half
    // of them are gone after half a lifetime.
    EXPECT_NEAR(system->Particles().size(), 10, 1);
    for (Particle& particle : system->Particles()) particle.remainingLifetime = 0.01f;
    RunFrames();
    EXPECT_FALSE(system->IsAlive());

    system->Simulate(0.5f);
    EXPECT_TRUE(system->IsPaused());
    // Simulate leaves the system paused with what 0.5 seconds emit, 20 * 0.5 = 10.
    EXPECT_NEAR(system->Particles().size(), 10, 1);
    system->Clear();
    system->Play();
    system->settings.loops = false;
    RunSeconds(0.5);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ATrailIsEvenAndSkipsATeleport) {
    const Ref<ParticleSystem> system = Make(R"("loop": true, "ratePerUnit": 1)");
    for (const float x : {100.f, 102.5f, 110.25f, -50.f}) {
        system->transform->SetPosition(Vector2(x, 0));
        RunFrames();
    }
    // The first position is only the start. The step to 102.5 leaves particles at 101 and 102, and
    // the half unit left over counts towards the next step, which leaves 103 to 110. The jump to
    // -50 leaves none.
    ASSERT_EQ(system->Particles().size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(system->Particles()[i].position.x, 101 + i, 1e-3);
}

TEST_F(ParticleSystemTest, UnderACanvasItIsSizedForItAndRunsWhilePaused) {
    const Ref<SceneObject> canvas = Spawn(R"({"rect": {}, "Canvas": {"sortingLayer": "UI"}})");
    const Ref<ParticleSystem> system = Make(R"("rate": 30, "loop": true, "space": "Local")", canvas->transform);
    Time::SetScale(0);
    RunSeconds(0.2);
    // Time stands still for the game, yet the system runs because it is under a canvas. Its unit
    // and sorting layer also come from there.
    ASSERT_FALSE(system->Particles().empty());
    EXPECT_EQ(system->Particles()[0].unit, 10);
    EXPECT_EQ(system->sortingLayer.Name(), "UI");

    system->transform->SetParent(nullptr);
    system->Clear();
    RunSeconds(0.2);
    // Without the canvas the system obeys the time scale of zero again, so nothing is emitted
    // after the clear.
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_EQ(system->sortingLayer.Name(), "Effects");
}

TEST_F(ParticleSystemTest, ASteadyGlowStaysUntilStoppedAndComesBackAfterAClear) {
    const Ref<ParticleSystem> system = Make(R"("loop": true, "steady": true, "burst": 1, "lifetime": 0.2)");
    // Each frame is longer than the lifetime of 0.2 seconds, so an ordinary particle would be gone
    // after the first. The steady one is held at age 0.
    RunFrames(9, 0.3);
    ASSERT_EQ(system->Particles().size(), 1u);
    EXPECT_NEAR(system->Particles()[0].Age(), 0, 1e-4);
    system->Clear();
    system->Play();
    RunFrames();
    EXPECT_EQ(system->Particles().size(), 1u);
    system->Stop();
    RunSeconds(0.3);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, IsDrawnAmongTheGraphicsUntilItsOrderLiftsItOut) {
    TestScreen screen(54, 96);
    Spawn(
        R"({"position": [0, 0, -10], "Camera": {"cullingMask": ["UI"], "clearsColor": true, "backgroundColor": "#000"}})");
    const Ref<SceneObject> canvas =
        Spawn(R"({"rect": {}, "Canvas": {"sortingOrder": 10}, "CanvasGroup": {}, "children": [
        {"name": "Glow", "ParticleSystem": {"sprite": "effects/dot", "color": "#f00", "burst": 1, "size": 100}},
        {"name": "Prize", "rect": {"size": 200}, "Image": {"color": "#00f"}}]})");
    const auto redAt = [&](int x) { return int(screen.Capture().At(x, 48).r); };
    RunFrames();
    // Column 27 is the middle, where the later child Prize covers the glow. Column 40 lies beside
    // the Prize, where the glow shows.
    EXPECT_EQ(redAt(27), 0);
    EXPECT_EQ(redAt(40), 255);
    // An order above the canvas's 10 draws the glow over the Prize, but the canvas group still
    // fades it: half of 255 is about 128 at both places.
    canvas->GetComponentInChildren<ParticleSystem>()->sortingOrder = 19;
    canvas->GetComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_NEAR(redAt(27), 128, 2);
    EXPECT_NEAR(redAt(40), 128, 2);
}

TEST_F(ParticleSystemTest, ParticlesEndAtTheirAttractor) {
    TestScreen screen(100, 100);
    Spawn(
        R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 50, "clearsColor": true, "backgroundColor": "#000"}})");
    const Ref<SceneObject> effect = Instantiate("effects/presets/Collect");
    effect->GetComponentInChildren<ParticleSystem>()->settings.lifetime = ParticleRange(1);
    effect->GetComponentInChildren<ParticleAttractor>()->transform->SetPosition(Vector2(40, 0));
    RunFrames(30);
    // With a half height of 50 units on 100 pixels, one unit is one pixel and x = 40 falls on
    // column 90. No particle has arrived there yet.
    EXPECT_EQ(screen.Capture().At(90, 50).r, 0);
    RunFrames(1, 0.25);
    // The two long frames bring the time to 0.5 + 0.25 + 0.26 = 1.01 seconds, just past the
    // lifetime of 1, when the particles should have reached the attractor.
    RunFrames(1, 0.26);
    EXPECT_GT(screen.Capture().At(89, 50).r, 100);
}

TEST_F(ParticleSystemTest, TheBeamReachesAsFarAsItsHolderStretchesIt) {
    TestScreen screen(200, 100);
    Spawn(
        R"({"position": [100, 0, -10], "Camera": {"orthographicSize": 50, "clearsColor": true, "backgroundColor": "#000"}})");
    const auto systems = Spawn(R"({"extends": "effects/presets/Beam", "with": {"size": 2, "count": 200}})")
                             ->GetComponentsInChildren<ParticleSystem>();
    constexpr float distance = 150;
    // The camera stands at x = 100 and shows 200 units on 200 pixels, so a column number equals x.
    // The stretched parts get a scale of 0.02 * 150 = 3.
    for (const int index : {1, 3, 5}) systems.at(index)->transform->SetLocalScale({0.02f * distance, 1, 1});
    systems[4]->SetShapeRadius(0.0002458988f * distance);
    systems[4]->SetShapePosition({distance / 2, 0});
    RunFrames();

    const auto [nearest, farthest] =
        std::ranges::minmax(systems[4]->Particles(), {}, [](const Particle& mote) { return mote.position.x; });
    EXPECT_NEAR(nearest.position.x, 0, 20);
    EXPECT_NEAR(farthest.position.x, distance, 20);
    // Removes the motes, so that the picture shows the beam alone. It must end between columns 147
    // and 153, around the distance of 150.
    systems[4]->Clear();
    const Pixels picture = screen.Capture();
    EXPECT_GT(picture.At(147, 50).r, 200);
    EXPECT_EQ(picture.At(153, 50).r, 0);
}

TEST_F(ParticleSystemTest, EveryPresetShowsSomethingAndEitherLoopsOrEnds) {
    for (const std::string& path : Assets::ListDocuments("effects/presets")) {
        if (Assets::RawDocument(path).Find("abstract")) continue;
        const Ref<SceneObject> effect = Instantiate(path);
        const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
        std::size_t mostParticles = 0;
        for (int frame = 0; frame < 50; ++frame) {
            // Moves one unit per frame, because systems that emit by distance show nothing while
            // they stand still.
            effect->transform->SetPosition(Vector2(frame, 0));
            RunFrames(1, 0.1);
            for (const auto& system : systems) mostParticles = std::max(mostParticles, system->Particles().size());
        }
        EXPECT_GT(mostParticles, 0u) << path;
        // After 50 frames of 0.1 seconds a system that does not loop must have run out, while a
        // looping one must still be alive.
        for (const auto& system : systems) EXPECT_EQ(system->IsAlive(false), system->settings.loops) << path;
        Destroy(effect);
    }
}

}  // namespace
}  // namespace Inkvale
