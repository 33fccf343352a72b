/*
 * Exercises the effect manager, which hands out pooled effects by key and takes them back when
 * they end, when they are returned or when their level unloads. The helpers built on it are
 * covered too: idle effects, effects on bones, effects played by animation events, and trails. A
 * HeldEffect turns false once its effect has gone back, while a Ref stays valid, so the tests use
 * the first to ask who still holds an effect and the second to recognise the same object when it
 * is handed out again.
 */
#include <set>

#include "core/keys/EffectKeys.h"
#include "core/level/LevelState.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "foundation/assets/AssetLink.h"
#include "levels/Level.h"
#include "presentation/PresentationTest.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/TrailAnimationHelper.h"
#include "presentation/effects/players/AnimationEffectPlayer.h"
#include "presentation/effects/players/AnimationEffectPlayerHandler.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/effects/players/SkeletonGraphicEffect.h"

namespace Inkvale {

namespace {

// Burst ends by itself, Looping runs until somebody returns it. Tests that need an effect to die
// or to stay depend on this difference.
constexpr auto Burst = EffectKeys::FxBloodHeadShot;
constexpr auto Looping = EffectKeys::FxGUIChestShineInside;

class EffectsTest : public PresentationTest {
protected:
    // Steps by a tenth of a second and calls the manager's update by hand, since dead effects go
    // back in its check.
    void RunWithChecks(int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) {
            RunFrames(1, 0.1);
            effects->CustomUpdate(0.1f);
        }
    }
    // Inactive objects are left out, so effects resting in the pool do not count.
    static std::size_t EffectsOut() { return Scene::Get().FindAll<EffectHandler>().size(); }

    Ref<EffectManager> effects = AddManager<EffectManager>("EffectManager");
};

TEST_F(EffectsTest, DeadEffectsGoBackAtTheCheckAndLoopingOnesStay) {
    // An empty or unknown key gives no effect and does not throw.
    EXPECT_FALSE(effects->CreateSystem(""));
    EXPECT_FALSE(effects->PlaySystemOnce("FxUnknown"));

    const HeldEffect first = effects->PlaySystemOnce(Burst, {3, 4, 0});
    const HeldEffect authoredLoop = effects->CreateSystem(Looping);
    const HeldEffect second = effects->PlaySystemOnce(Burst);
    // The same key as the two bursts, but told to loop, so it has to outlive them.
    const HeldEffect forcedLoop = effects->CreateSystem(Burst, true, {}, {}, nullptr, TransformMode::World, true);
    EXPECT_NEAR(first->transform->Position().y, 4, 0.001f);
    RunWithChecks(4);
    // After four seconds the bursts are still held, and after six they are gone: an effect goes
    // back at a check, not at the moment it dies.
    EXPECT_TRUE(first && second);
    RunWithChecks(2);
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(authoredLoop && forcedLoop);
}

// Plays each key for four seconds and notes which of its particle systems ever showed a particle.
// A system that never does is a mistake in the effect's data.
TEST_F(EffectsTest, EveryKeyShowsSomethingAndEitherLoopsWhollyOrEnds) {
    for (const std::string_view key : EffectKeys::All()) {
        SCOPED_TRACE(key);
        const Ref<EffectHandler> effect = effects->PlaySystemOnce(key);
        const auto& systems = effect->ParticleSystems();
        std::set<const ParticleSystem*> seen;
        for (int frame = 0; frame < 40; ++frame) {
            // Moves 10 units a frame, so that systems which emit only in motion show something
            // too.
            effect->transform->SetPosition({float(frame) * 10, 0, 0});
            RunFrames(1, 0.1);
            for (ParticleSystem* system : systems) {
                if (!system->Particles().empty()) seen.insert(system);
            }
        }
        EXPECT_EQ(seen.size(), systems.size());
        // All systems must agree with the whole effect. One that loops beside others that ended
        // would keep the effect from ever going back.
        for (const ParticleSystem* system : systems) EXPECT_EQ(system->IsAlive(false), effect->IsAlive());
        if (key.starts_with("FxTrail") || key.starts_with("FxGUITrail") || key.ends_with("Idle")) {
            EXPECT_TRUE(effect->IsAlive());
        }
        effects->ReturnHandlerToPool(effect);
    }
}

TEST_F(EffectsTest, EveryEffectOfTheGameIsOneOfTheKeys) {
    // What a setting names for the manager to play is a key of the fixed list, and every effect the game ships is one.
    const std::set<std::string_view> keys(EffectKeys::All().begin(), EffectKeys::All().end());
    const std::vector<AssetLink> shipped = AssetLink::InFolder("effects");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(shipped.empty());
    for (const AssetLink& effect : shipped) EXPECT_TRUE(keys.contains(effect.Name())) << effect.FullPath();
}

TEST_F(EffectsTest, TheNextHolderGetsTheTemplatesValues) {
    const Ref<EffectHandler> effect = effects->CreateSystem(Burst);
    const ParticleSystem& system = *effect->ParticleSystems().front();
    // Copies the values that the calls below change, so the same lambda can be compared before and
    // after the trip through the pool.
    const auto look = [&] {
        return std::tuple(system.sortingOrder, system.sortingLayer.id, system.settings.loops,
                          system.settings.color.ToHex(), system.settings.delay, effect->transform->LocalScale().x);
    };
    const auto authored = look();

    effects->SortSystem(effect, SortingLayer::Named("UI"), 77);
    effect->SetLoop(true);
    effect->SetColor(Color::Black());
    effect->AddFxsDelay(2);
    effect->transform->SetLocalScale(3);
    effects->ReturnHandlerToPool(effect);
    // Has to be the same object, because look() goes on reading the system of the first one.
    ASSERT_EQ(effects->CreateSystem(Burst).Get(), effect.Get());
    EXPECT_EQ(look(), authored);
}

// An effect is returned behind the back of an IdleEffect, then again behind the level-unload
// watch. Neither may act on it once it belongs to somebody else.
TEST_F(EffectsTest, NobodyTakesAnEffectFromItsNextHolder) {
    IdleEffect idle;
    idle.SetFxKey(Burst);
    effects->ReturnHandlerToPool(idle.CreateAndPlayEffect());
    effects->ReturnHandlerToPool(
        effects->PlaySystemOnce(Burst, {}, {}, nullptr, TransformMode::World, MonitorEffectType::LevelUnload));

    // Takes from the pool an effect that was given back above.
    const HeldEffect next = effects->CreateSystem(Burst);
    const HeldEffect ofLevel =
        effects->PlaySystemOnce(Looping, {}, {}, nullptr, TransformMode::World, MonitorEffectType::LevelUnload);
    idle.StopEffect();
    // The effect still watched for the unload goes back, which proves that the event was heard;
    // the one in "next" stays.
    Level::OnLevelStateChanged.Raise(LevelState::Unloaded);
    EXPECT_TRUE(next);
    EXPECT_FALSE(ofLevel);
}

TEST_F(EffectsTest, AnEffectOutlivesItsParentByGoingBackToItsPool) {
    const Ref<Transform> screen = SpawnUi(R"({"rect": {}, "EffectsCreator": {"effectName": "FxGUIChestShineInside"}})");
    const Ref<EffectHandler> effect = screen->GetComponentInChildren<EffectHandler>();
    // The effect sits below this object and would be destroyed with it if it did not leave for the
    // pool first.
    Destroy(screen->sceneObject);
    RunFrames(2);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->InPool());
    EXPECT_EQ(effects->CreateSystem(Looping).Get(), effect.Get());
}

TEST_F(EffectsTest, AnIdleEffectIsMadeOnceSortedOnceAndOnlyWhenItMayShow) {
    const auto orders = [](EffectHandler* effect) {
        std::set<int> found;
        for (const EffectHandler::RendererInfo& info : effect->ParticlesRenderers())
            found.insert(info.renderer->sortingOrder);
        return found;
    };
    const Ref<Transform> root = SpawnUi(R"({"name": "Root", "rect": {}})");
    IdleEffect hidden;
    hidden.SetFxKey(Looping);
    hidden.SetTransformRoot(root);
    // Neither the request to play nor the change of alpha may create an effect while this is off.
    hidden.shouldShow = false;
    EXPECT_FALSE(hidden.CreateAndPlayEffect(2));
    hidden.SetAlpha(0.5f);
    EXPECT_EQ(EffectsOut(), 0);

    IdleEffect idle;
    idle.SetFxKey(Looping);
    idle.SetTransformRoot(root);
    const Ref<EffectHandler> effect = idle.CreateAndPlayEffect(2);
    ASSERT_TRUE(effect);
    std::set<int> authored;
    for (const EffectHandler::RendererInfo& info : effect->ParticlesRenderers())
        authored.insert(info.initialSortingOrder + 2);
    // A second call returns the existing effect and must not add the offset again: an authored
    // order of 5 becomes 7, not 9.
    EXPECT_EQ(idle.CreateAndPlayEffect(2).Get(), effect.Get());
    EXPECT_EQ(orders(effect), authored);
    EXPECT_EQ(effect->transform->Parent(), root.Get());
    idle.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(effect->GetColor().a, 0.5f);
    idle.StopEffect();
    EXPECT_TRUE(effect->InPool());
    EXPECT_FALSE(idle.IsCreated());
}

TEST_F(EffectsTest, AnEffectOnABoneTakesANewFollowerEachTime) {
    const auto figure = SpawnUi(R"({"rect": {}, "SkeletonGraphic": {"skeletonData": "rigs/humanoid"}})")
                            ->GetComponentInChildren<SkeletonGraphic>();
    SkeletonGraphicEffect glow(Looping, figure->transform);
    glow.SetupBoneName(figure, "head");
    for (int round = 0; round < 2; ++round) {
        const Ref<EffectHandler> effect = glow.CreateAndPlayEffect();
        ASSERT_TRUE(effect);
        const Ref<Transform> follower = effect->transform->Parent();
        // The follower is an extra object named after the bone, and the effect hangs below it.
        EXPECT_EQ(follower->Name(), "headFx");
        glow.StopEffect();
        RunFrames();
        // The follower is destroyed while the effect survives in the pool, so the next round needs
        // a new one.
        EXPECT_FALSE(follower);
        EXPECT_TRUE(effect->InPool());
    }
}

TEST_F(EffectsTest, AnimationEventsKeepOneEffectAtATime) {
    const auto figure = SpawnUi(R"({"rect": {}, "SkeletonGraphic": {"skeletonData": "rigs/humanoid"}})")
                            ->GetComponentInChildren<SkeletonGraphic>();
    AnimationEffectPlayer shine;
    shine.skeletonGraphic = figure;
    shine.eventName = "show_weapon";
    shine.isLoop = true;
    shine.Initialize();
    // Listens to the same event as the player above, but puts its effect on a bone.
    AnimationEffectPlayerHandler atBone(figure, "show_weapon", "head", Looping);
    atBone.Initialize();

    for (int round = 0; round < 2; ++round) {
        figure->GetAnimationState()->SetAnimation(0, "bow_greeting", false);
        RunSeconds(3);
        // One effect for each of the two listeners. The second round must not raise the count to
        // four.
        EXPECT_EQ(EffectsOut(), 2);
    }
    shine.Deinitialize();
    atBone.Deinitialize();
    EXPECT_EQ(EffectsOut(), 0);
}

TEST_F(EffectsTest, ATrailCallsBackOnArrivalAndLingers) {
    VectorAnimation flight;
    flight.duration = 1;
    // The unknown key shows that the callback comes even when there is no effect to fly.
    for (const char* key : {EffectKeys::FxGUITrailMoney, "FxUnknown"}) {
        bool hasArrived = false;
        // No reference to the helper is kept here, and the callback still has to come.
        Make<TrailAnimationHelper>(flight, key, nullptr)
            ->PlayTrail(
                {}, {10, 0, 0}, [&] { hasArrived = true; }, 0.3f);
        // The flight lasts 1 second and the effect lingers for 0.3: at 0.9 it has not arrived, at
        // 1.1 it has and is still out, at 1.4 it is gone.
        RunSeconds(0.9);
        EXPECT_FALSE(hasArrived);
        RunSeconds(0.2);
        EXPECT_TRUE(hasArrived);
        // Compared as a string_view, since comparing two char pointers would compare addresses.
        EXPECT_EQ(EffectsOut(), std::string_view(key) == "FxUnknown" ? 0 : 1);
        RunSeconds(0.3);
        EXPECT_EQ(EffectsOut(), 0);
    }
}

using WithoutEffectsTest = PresentationTest;

// Runs on the plain fixture, where no manager was added, and with both settings of creating on
// awake.
TEST_F(WithoutEffectsTest, AnEffectsCreatorMakesNeitherAnEffectNorAManager) {
    for (const char* onAwake : {"true", "false"}) {
        SpawnUi(fmt::format(R"({{"rect": {{}}, "EffectsCreator": {{"effectName": "{}", "isCreateOnAwake": {}}}}})",
                            Looping, onAwake));
        RunFrames(2);
    }
    EXPECT_FALSE(EffectManager::InstanceIfExist());
    // Inactive objects are included, so a hidden or pooled effect would be found as well.
    EXPECT_THAT(Scene::Get().FindAll<EffectHandler>(Inactive::Include), testing::IsEmpty());
}

}  // namespace

}  // namespace Inkvale
