/*
 * Checks the visual effects that answer builder events: spots and bursts at the anchors of an
 * item, an effect that turns to the camera, and clouds that cover a locked location until it is
 * revealed. Tests mostly spawn a small scene, raise an event on the service and count live
 * children or particles. Effect templates are looked up by shape and kind in a shared data asset,
 * so the fixture saves that content first and puts it back at the end. The clouds fixture builds
 * on the same setup.
 */
#include <stdexcept>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/vfx/BuilderCloudsOfWarVfx.h"
#include "uikit/builder/vfx/BuilderVfxData.h"
#include "uikit/builder/vfx/BuilderVfxFacing.h"
#include "uikit/builder/vfx/ItemGroupVfx.h"

namespace Inkvale::UiKit {

namespace {

/// A service, and effect sets for two shapes: "box" with all three kinds, "bare" with none.
class BuilderVfxTest : public EngineTest {
protected:
    // The copies are taken before the first change, because both assets are shared instances and
    // the references below write straight into them. A test that changes another field has to save
    // it here and restore it in the destructor.
    BuilderVfxTest() {
        RegisterUiKitTypes();
        savedData.locationIds = BuilderData::Instance()->locationIds;
        savedData.locationIdsUnlockedByDefault = BuilderData::Instance()->locationIdsUnlockedByDefault;
        savedVfx = BuilderVfxData::Instance()->vfx;
        BuilderData& data = *BuilderData::Instance();
        data.locationIds = {"meadow", "harbour"};
        // The harbour is left out, which makes it the locked location of the cloud tests.
        data.locationIdsUnlockedByDefault = {"meadow"};
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        service->Initialize(settings.get());
        BuilderVfxData& vfx = *BuilderVfxData::Instance();
        vfx.vfx.clear();
        vfx.vfx["box"] = {{ItemGroupVfxType::Spot, Effect("Spot")},
                          {ItemGroupVfxType::Switch, Effect("Switch")},
                          {ItemGroupVfxType::Get, Effect("Get")}};
        vfx.vfx["bare"] = {};
    }
    ~BuilderVfxTest() override {
        // The assets outlive the test; give the next one the shipped content.
        BuilderData::Instance()->locationIds = savedData.locationIds;
        BuilderData::Instance()->locationIdsUnlockedByDefault = savedData.locationIdsUnlockedByDefault;
        BuilderVfxData::Instance()->vfx = savedVfx;
    }

    Ref<SceneObject> Effect(const std::string& name) {
        Ref<SceneObject> effect = SceneObject::Create(name);
        // Inactive, as a template from which copies are made. Count finds the copies by the
        // template's name, so the names given in the constructor matter.
        effect->SetActive(false);
        return effect;
    }

    /// An item group "hut" with anchors A and B of shape "box" and C of shape "bare".
    Ref<ItemGroupVfx> SpawnHut() {
        return Spawn(R"({"ItemGroup": {"itemId": "hut", "variants": [{"variantId": "red", "sceneObject": "Red"}]},
            "ItemGroupVfx": {"anchors": [{"anchor": "A", "shape": "box"}, {"anchor": "B", "shape": "box"},
                                         {"anchor": "C", "shape": "bare"}]},
            "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Red"}]})")
            ->GetComponent<ItemGroupVfx>();
    }

    /// The live effects of that name under the anchor.
    static int Count(const Ref<ItemGroupVfx>& group, const std::string& anchor, const std::string& name) {
        // Children that are destroyed but still listed under their parent are skipped, so a
        // removal shows at once, without a frame in between.
        int count = 0;
        for (Transform* child : group->transform->Find(anchor)->Children())
            if (child->sceneObject->name == name && !child->sceneObject->IsDestroyed()) ++count;
        return count;
    }

    BuilderEvents& Events() { return service->Events(); }

    struct {
        std::vector<std::string> locationIds;
        std::vector<std::string> locationIdsUnlockedByDefault;
    } savedData;
    OrderedMap<std::string, BuilderVfxData::Templates> savedVfx;
    Ref<BuilderService> service;
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

TEST_F(BuilderVfxTest, SpotsPileUpWhileTheItemIsPreviewedAndGoWhenAnotherItemIs) {
    const Ref<ItemGroupVfx> hut = SpawnHut();
    Events().StartItemPreview("hut");
    Events().StartItemPreview("hut");
    EXPECT_EQ(Count(hut, "A", "Spot"), 2);
    EXPECT_EQ(Count(hut, "B", "Spot"), 2);
    EXPECT_EQ(hut->transform->Find("C")->Children().size(), 0u) << "a shape without templates gets nothing";
    // Two notices times two anchors with spots: a repeated preview adds to the first and does not
    // replace it.
    EXPECT_EQ(hut->PreviewVfxs().size(), 4u);

    Events().StartItemPreview("mill");
    EXPECT_TRUE(hut->PreviewVfxs().empty());
    EXPECT_EQ(Count(hut, "A", "Spot") + Count(hut, "B", "Spot"), 0);
}

TEST_F(BuilderVfxTest, ATriedVariantBurstsForFourSecondsAndTheBuildForTwoTakingTheSpotsAway) {
    const Ref<ItemGroupVfx> hut = SpawnHut();
    Events().StartItemPreview("hut");
    Events().PreviewItemVariant({"mill", "red"});
    Events().UnlockItem({"mill", "red"});
    EXPECT_EQ(Count(hut, "A", "Switch") + Count(hut, "A", "Get"), 0) << "another item's notices";
    EXPECT_EQ(Count(hut, "A", "Spot"), 1);

    Events().PreviewItemVariant({"hut", "red"});
    EXPECT_EQ(Count(hut, "A", "Switch"), 1);
    EXPECT_EQ(Count(hut, "B", "Switch"), 1);
    // Stops at 2.5 s of the try's 4 s, so the build begins while the switch burst is alive and the
    // two lifetimes can be told apart.
    RunSeconds(2.5);
    Events().UnlockItem({"hut", "red"});
    EXPECT_EQ(Count(hut, "A", "Get"), 1);
    EXPECT_EQ(Count(hut, "A", "Spot"), 0);
    EXPECT_TRUE(hut->PreviewVfxs().empty());

    RunSeconds(1.6);  // 4.1 s after the try, 1.6 s after the build
    EXPECT_EQ(Count(hut, "A", "Switch"), 0);
    EXPECT_EQ(Count(hut, "A", "Get"), 1);
    RunSeconds(0.5);
    EXPECT_EQ(Count(hut, "A", "Get"), 0);
}

TEST_F(BuilderVfxTest, TheDataAnswersNothingForAnUnknownShapeOrKind) {
    const BuilderVfxData& data = *BuilderVfxData::Instance();
    // The keys come in the order of insertion, not sorted: bare would otherwise precede box.
    EXPECT_EQ(data.VfxKeys(), (std::vector<std::string>{"box", "bare"}));
    EXPECT_NE(data.Get("box", ItemGroupVfxType::Get), nullptr);
    // A known shape without templates, an unknown shape and the None kind all give null rather
    // than throwing, so callers have to check.
    EXPECT_EQ(data.Get("bare", ItemGroupVfxType::Spot), nullptr);
    EXPECT_EQ(data.Get("round", ItemGroupVfxType::Spot), nullptr);
    EXPECT_EQ(data.Get("box", ItemGroupVfxType::None), nullptr);
    EXPECT_EQ(data.GetInstantiated({nullptr, "box"}, ItemGroupVfxType::Spot), nullptr) << "no anchor";
}

TEST_F(BuilderVfxTest, EffectsAndCloudsRefuseToWakeWithoutTheirGroupOrLocation) {
    Spawn(R"({"ItemGroupVfx": {}})");
    Spawn(R"({"BuilderCloudsOfWarVfx": {}})");
    const std::vector<std::string> faults = TakeFaults();
    // Spawn itself does not throw; each refusal is recorded as a fault, in the order of the two
    // spawns.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_THAT(faults[0], testing::HasSubstr("has no ItemGroup"));
    EXPECT_THAT(faults[1], testing::HasSubstr("has no LocationController"));
}

TEST_F(BuilderVfxTest, AnEffectRootTurnsToTheBuilderCameraWhateverItsParentsTurn) {
    const Ref<SceneObject> builder = Spawn(R"({"BuilderController": {"fairCamera": "Camera"}, "children": [
        {"name": "Camera", "rotation": [50, 20, 0], "Camera": {"orthographic": false}},
        {"name": "Group", "rotation": [0, -90, 10], "children": [{"name": "Effect", "BuilderVfxFacing": {}}]}]})");
    Transform* camera = builder->transform->Find("Camera").Get();
    Transform* effect = builder->transform->Find("Group/Effect").Get();
    // Compares world rotations, so the effect has to cancel its parent's turn of -90 and 10
    // degrees. The absolute value accepts q and -q, which stand for the same turn.
    const auto faces = [&] { return glm::abs(glm::dot(effect->Rotation(), camera->Rotation())) > 0.9999f; };
    EXPECT_TRUE(faces()) << "as soon as it is enabled";
    camera->SetEulerAngles(Vector3(35, -10, 0));
    RunFrames(1);
    EXPECT_TRUE(faces()) << "and after the camera has moved";
}

/// A location with clouds: one system of 40 particles that live 10 s.
class BuilderCloudsTest : public BuilderVfxTest {
protected:
    Ref<BuilderCloudsOfWarVfx> SpawnClouds(const std::string& locationId, float stopTime) {
        const Ref<BuilderCloudsOfWarVfx> clouds =
            Spawn(R"({"LocationController": {"locationId": ")" + locationId + R"("},
                "BuilderCloudsOfWarVfx": {"vfx": "Clouds", "stopTime": )" +
                  std::to_string(stopTime) + R"(},
                "children": [{"name": "Clouds", "children": [{"name": "Puffs", "ParticleSystem": {
                    "burst": 40, "duration": 1, "loop": true, "lifetime": 10, "speed": 0}}]}]})")
                ->GetComponent<BuilderCloudsOfWarVfx>();
        // Lets the system emit its first burst, so callers start with 40 particles.
        RunFrames(1);
        return clouds;
    }

    // Goes through vfx, so it may be called only while the clouds still exist.
    static ParticleSystem& Puffs(const Ref<BuilderCloudsOfWarVfx>& clouds) {
        return *clouds->vfx->GetComponentInChildren<ParticleSystem>();
    }
};

TEST_F(BuilderCloudsTest, CloudsShowOnlyOverALockedLocation) {
    EXPECT_TRUE(SpawnClouds("harbour", 1)->vfx->IsActiveSelf());
    EXPECT_FALSE(SpawnClouds("meadow", 1)->vfx->IsActiveSelf());
}

TEST_F(BuilderCloudsTest, TheRevealAgesAtMostThirtyParticlesAFrameTowardsTheirShareOfTheStopTime) {
    const Ref<BuilderCloudsOfWarVfx> clouds = SpawnClouds("harbour", 2);
    ParticleSystem& puffs = Puffs(clouds);
    ASSERT_EQ(puffs.Particles().size(), 40u);

    Events().StartUnlockLocationVisual("meadow");
    RunSeconds(1);
    // The system loops each second and a particle lives 10 s, so the second burst of 40 joins the
    // first before any have died.
    ASSERT_EQ(puffs.Particles().size(), 80u) << "another location's reveal leaves the clouds coming";

    Events().StartUnlockLocationVisual("harbour");
    // Frozen, so that only the dissolving changes their lives.
    puffs.Pause(false);
    // Copied out, because the span looks at the live particles and the next frame changes them in
    // place.
    std::vector<float> before;
    for (const Particle& particle : puffs.Particles()) before.push_back(particle.remainingLifetime);
    RunFrames(1);
    // One frame of 1/60 s over the stop time of 2 s gives 1/120, the part of the way to its target
    // that a particle goes in this frame.
    const float pull = (1.0f / 60) / 2;
    const std::span<Particle> after = puffs.Particles();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        const float start = after[i].startLifetime;
        // The target is the particle's remaining share of life applied to the stop time. With 9 s
        // left of 10 it is 0.9 * 2 = 1.8, so the frame takes 9 to 9 - 7.2 / 120 = 8.94. Only the
        // first 30 of the 80 are touched in this frame; the rest keep their value.
        const float expected = i < 30 ? before[i] + (before[i] / start * 2 - before[i]) * pull : before[i];
        EXPECT_NEAR(after[i].remainingLifetime, expected, 1e-4f) << i;
    }

    puffs.Play(false);
    RunSeconds(2.1);
    EXPECT_FALSE(clouds->vfx) << "the clouds are destroyed once the stop time has passed";
}

TEST_F(BuilderCloudsTest, WithNoStopTimeTheCloudsGoAtOnce) {
    const Ref<BuilderCloudsOfWarVfx> clouds = SpawnClouds("harbour", 0);
    Events().StartUnlockLocationVisual("harbour");
    // No frame is run in between: the clouds are already destroyed when the event call returns,
    // with no dissolving.
    EXPECT_TRUE(clouds->vfx->IsDestroyed());
}

}  // namespace

}  // namespace Inkvale::UiKit
