/*
 * Spawns the shipped builder templates and checks them against what the code asks of them. The
 * first two tests drive a trophy's appearance through time and read its size, its animator state
 * and its exit notice. The third walks the whole builder scene, inactive objects included, and
 * compares groups, decor pieces, characters and trophy levels with the builder data and the effect
 * data. The fixture registers the kit's types and starts a builder service before any template is
 * instantiated.
 */
#include <algorithm>

#include "engine/animation/animator/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/props/BuilderCharacterAnimations.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/scene/BuilderTrophies.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/builder/vfx/BuilderVfxData.h"
#include "uikit/builder/vfx/ItemGroupVfx.h"

namespace Inkvale::UiKit {

namespace {

/// The shipped builder content: what the code asks of its animators and effect sets.
class BuilderAnimatorsTest : public EngineTest {
protected:
    // The body runs after every member is initialised, so the settings exist here although they
    // are declared after the service. The service gets a plain pointer, and the fixture's shared
    // pointer keeps the settings alive for it.
    BuilderAnimatorsTest() {
        RegisterUiKitTypes();
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        service->Initialize(settings.get());
    }

    static Ref<SceneObject> Create(std::string_view path) {
        return Instantiate(Assets::Require<Template>(path).Root());
    }

    // A null animator counts as lacking its triggers, so callers can pass a lookup that found
    // nothing. Each name must occur exactly once: a missing trigger fails, and so does a doubled
    // one.
    static bool HasTriggers(const Animator* animator, std::initializer_list<std::string_view> triggers) {
        if (!animator) return false;
        const std::vector<std::string> names = animator->TriggerNames();
        return std::ranges::all_of(triggers,
                                   [&](std::string_view trigger) { return std::ranges::count(names, trigger) == 1; });
    }

    Ref<BuilderService> service;
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
};

TEST_F(BuilderAnimatorsTest, ANewTrophyAppearsForASecondAndThenStandsIdleOrFloats) {
    struct Row {
        void (TrophyAnimator::*run)();
        std::string_view after;
    };
    // Each row gets a trophy of its own, so the second run does not start from the state that the
    // first one left.
    for (const Row& row :
         {Row{&TrophyAnimator::RunAppearanceToIdle, "Idle"}, Row{&TrophyAnimator::RunAppearanceToFloat, "Float"}}) {
        const Ref<SceneObject> trophy = Create("templates/uikit/builder/Trophy1");
        const Ref<TrophyAnimator> appearance = trophy->AddComponent<TrophyAnimator>();
        int exits = 0;
        // The listener is added before the run starts, so an exit raised too early would be
        // counted as well.
        appearance->AppearanceExit.Add(appearance.Get(), [&](TrophyAnimator*) { ++exits; });
        ((*appearance).*row.run)();
        // The two checks bracket the exit: none by 0.6 s, exactly one by 1.2 s. An exit that fires
        // twice fails the second check.
        RunSeconds(0.6);
        EXPECT_EQ(exits, 0) << row.after;
        EXPECT_LT(trophy->transform->LocalScale().x, 1.4f) << "it pops but not beyond its overshoot";
        RunSeconds(0.6);
        EXPECT_EQ(exits, 1) << row.after;
        EXPECT_TRUE(trophy->GetComponent<Animator>()->IsInState(std::string(row.after)));
    }
}

TEST_F(BuilderAnimatorsTest, ATrophyCutShortStandsIdleAtFullSizeInTheSameFrame) {
    const Ref<SceneObject> trophy = Create("templates/uikit/builder/Trophy2");
    const Ref<TrophyAnimator> appearance = trophy->AddComponent<TrophyAnimator>();
    appearance->RunAppearanceToIdle();
    RunFrames(2);
    // Without this the check of full size below would prove nothing, as a trophy that never shrank
    // would pass it too.
    ASSERT_LT(trophy->transform->LocalScale().y, 0.9f) << "the appearance starts small";
    appearance->RunIdle();
    // No frame runs between the cut and these checks, so both state and scale must be set within
    // the call.
    EXPECT_TRUE(trophy->GetComponent<Animator>()->IsInState("Idle"));
    EXPECT_FLOAT_EQ(trophy->transform->LocalScale().y, 1);
}

TEST_F(BuilderAnimatorsTest, EveryShippedGroupAndPieceHasItsEffectsAndEveryAnimatorTheTriggersItIsSent) {
    const Ref<SceneObject> builder = Create("templates/uikit/builder/Builder");
    const BuilderVfxData& vfx = *BuilderVfxData::Instance();
    const std::vector<Ref<ItemGroup>> groups = builder->GetComponentsInChildren<ItemGroup>(Inactive::Include);
    // Inactive groups are counted too, so the scene must hold as many groups as the unlock order
    // lists, whatever is shown at first.
    ASSERT_EQ(groups.size(), BuilderData::Instance()->ItemsUnlockOrder().size());
    for (const Ref<ItemGroup>& group : groups) {
        const Ref<ItemGroupVfx> effects = group->sceneObject->GetComponent<ItemGroupVfx>();
        ASSERT_TRUE(effects) << group->ItemId();
        // An empty list would let the loop below pass without checking an effect.
        ASSERT_FALSE(effects->anchors.empty()) << group->ItemId();
        for (const ItemGroupVfxAnchor& anchor : effects->anchors)
            for (ItemGroupVfxType type : {ItemGroupVfxType::Spot, ItemGroupVfxType::Switch, ItemGroupVfxType::Get})
                EXPECT_NE(vfx.Get(anchor.shape, type), nullptr) << group->ItemId() << " " << anchor.shape;
        const ItemGroupZeroBuilding* zero = group->ZeroBuilding();
        ASSERT_TRUE(zero) << group->ItemId();
        EXPECT_TRUE(HasTriggers(zero->animator.Get(), {zero->idleAnimationTrigger, zero->destroyingAnimationTrigger}))
            << group->ItemId();
    }

    const std::vector<Ref<DecorItem>> pieces = builder->GetComponentsInChildren<DecorItem>(Inactive::Include);
    ASSERT_FALSE(pieces.empty());
    for (const Ref<DecorItem>& piece : pieces) {
        EXPECT_FALSE(piece->showVfx.empty()) << piece->GetName();
        // The null test comes first, so an empty link in the list fails the check instead of being
        // read through.
        for (const Ref<ParticleSystem>& effect : piece->showVfx)
            EXPECT_TRUE(effect && !effect->settings.playsOnEnable) << piece->GetName() << ": its piece plays it";
    }

    const std::vector<Ref<BuilderCharacterAnimations>> folk =
        builder->GetComponentsInChildren<BuilderCharacterAnimations>(Inactive::Include);
    ASSERT_FALSE(folk.empty());
    for (const Ref<BuilderCharacterAnimations>& character : folk) {
        EXPECT_TRUE(HasTriggers(character->sceneObject->GetComponentInChildren<Animator>(Inactive::Include).Get(),
                                {"Best_00", "Best_01", "Best_02"}));
        EXPECT_TRUE(character->DoesParentItemGroupMatch(
            character->sceneObject->GetComponentInParent<ItemGroup>(Inactive::Include)->ItemId()));
    }

    for (const std::string& type : BuilderData::Instance()->TrophyTypes()) {
        // Every level of every trophy type is instantiated, so a fault in a higher level shows up
        // even if no other test places it.
        for (const AssetLink& level : BuilderData::Instance()->GetTrophyData(type)->levels) {
            const Ref<SceneObject> trophy = Instantiate(level.GetAsset<SceneObject>().Get());
            const Ref<Animator> animator = trophy->GetComponentInChildren<Animator>(Inactive::Include);
            EXPECT_TRUE(HasTriggers(animator.Get(), {"AppearanceToFloat", "AppearanceToIdle", "Idle"}))
                << level.FullPath();
            EXPECT_TRUE(animator && animator->GetBehaviour<TrophyAnimatorAppearanceStateBehaviour>())
                << level.FullPath();
        }
    }
}

}  // namespace

}  // namespace Inkvale::UiKit
