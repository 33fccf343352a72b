#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "drive/Driver.h"
#include "drive/Finger.h"
#include "drive/LevelWatcher.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/perfects/PerfectsSettings.h"
#include "objects/ObjectsTest.h"
#include "objects/bonus/BonusLevelBehaviourComponent.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"

namespace Inkvale {
namespace {

using BonusCrates = ObjectsTest;

TEST_F(BonusCrates, OnlyThosePiercedPayAndHammersPayAsCoinsWhileTheMansionIsOff) {
    Boot("--pref dev_mansion_enabled=0");
    Play("bonus");
    Run("solve");
    // The reward for finishing the level comes on top.
    EXPECT_EQ(Run("pref skulls_count").At("value"),
              20.0 + 4 * 10 + IngameData::Settings().currencySettings->levelCompleteReward);
    EXPECT_EQ(Run("pref currency_count_Premium").At("value"), 3.0);
    // The level's end adds nothing to them.
    const Json hammers = Run("pref currency_count_MansionHammers").At("value");
    EXPECT_TRUE(hammers.IsNull() || hammers.AsDouble() == 0.0) << hammers.Dump();
}

TEST_F(BonusCrates, HammersPayAsHammersWhileTheMansionIsOn) {
    Play("bonus");
    Run("solve");
    EXPECT_EQ(Run("pref skulls_count").At("value"),
              20.0 + IngameData::Settings().currencySettings->levelCompleteReward);
    EXPECT_EQ(Run("pref currency_count_Premium").At("value"), 3.0);
    EXPECT_EQ(Run("pref currency_count_MansionHammers").At("value"), 4.0);
}

TEST_F(BonusCrates, TakeNoTrailWithThemIntoThePool) {
    Play("bonus");
    const Ref<PhysicalLevelObject> crate = First("BonusCoins");
    driver->WaitUntil([&] { return crate->GetComponentInChildren<EffectHandler>() != nullptr; }, "its trail shows", 5);

    Play("props");
    EXPECT_TRUE(crate->GetComponentsInChildren<EffectHandler>(Inactive::Include).empty());
}

/// The crates of the level with a pet among the coins, played up to the freeze of its last throw.
class PetCrate : public ObjectsTest {
protected:
    void SetUp() override {
        Boot();
        Run("level Draw " + Level() + "\nwait 0.2");
        pet = First("BonusPet");
        coins = All("BonusCoins").at(2);
        for (int stage = 0; stage < 2; ++stage) {
            UntilSlowest(stage);
            Stroke({-45, -61}, {-80, -40});
        }
        UntilSlowest(2);
    }

    virtual std::string Level() const { return "test_pets_bonus"; }

    static const BonusLevelController& Bonus() {
        return *GameServices::Instance()->LevelControllerService()->BonusLevelController();
    }

    void UntilSlowest(int stage) {
        const float slowest = IngameData::Settings().bonusLevelSettings->minTimeScale;
        driver->WaitUntil(
            [&] {
                return Bonus().CurrentStageIndex() == stage && Approximately(Bonus().CustomTimeScale(), slowest) &&
                       LevelWatcher::TakesTouches();
            },
            "the throw did not slow down", 10);
    }

    /// A stroke that misses every crate.
    void Stroke(Vector2 from, Vector2 to) {
        driver->finger.Down(Finger::FromWorld(from));
        driver->finger.Glide(Finger::FromWorld(to));
        driver->finger.Up(Finger::FromWorld(to));
    }

    static int Shines(const PhysicalLevelObject* crate) {
        int count = 0;
        for (const EffectHandler* effect : crate->GetComponentsInChildren<EffectHandler>(Inactive::Include)) {
            if (effect->Name().starts_with("FxGUIBonusLevelPetShine")) ++count;
        }
        return count;
    }

    /// Freezes the last throw under the finger.
    void Freeze() {
        driver->finger.Down(Finger::FromWorld({-45, -61}));
        driver->finger.Glide(Finger::FromWorld({-80, -40}));
        Run("wait 0.5");
        ASSERT_EQ(Bonus().CustomTimeScale(), 0);
    }

    struct Release {
        int shines = -1;
        bool collected = false;
        bool active = false;
    };

    /// Lets the frozen throw go, and tells how the pet crate was as it was let go.
    Release LetGo() {
        using State = BonusLevelBehaviourComponent::BonusLevelObjectState;
        const Object listener;
        Release release;
        RewardCollectComponent::OnRewardDropped.Add(&listener,
                                                    [&](PhysicalLevelObject* crate, const BonusLevelObjectData&) {
                                                        if (crate == pet) release.collected = true;
                                                    });
        BonusLevelBehaviourComponent::OnStateChanged.Add(&listener, [&](PhysicalLevelObject* crate, State state) {
            if (crate != pet || state != State::Unstopped) return;
            release.shines = Shines(pet);
            release.active = pet->sceneObject->IsActiveInHierarchy();
        });
        driver->finger.Up(Finger::FromWorld({-80, -40}));
        driver->WaitUntil([&] { return release.shines >= 0; }, "the crate is let go", 3);
        RewardCollectComponent::OnRewardDropped.RemoveAll(&listener);
        BonusLevelBehaviourComponent::OnStateChanged.RemoveAll(&listener);
        return release;
    }

    Ref<PhysicalLevelObject> pet;
    Ref<PhysicalLevelObject> coins;
};

/// The same, but the pet crate names no pet, so nothing collects it and it stays in the level when it is let go.
class UnnamedPetCrate : public PetCrate {
protected:
    std::string Level() const override { return "test_pets_bonus_unnamed"; }
};

// When time resumes, a pet crate collects its pet and is pooled on the spot, and pooling the crate returns its shine.
// So here the shine would be gone at the release even if the release did not put it out; the crate below, which
// nothing collects, shows that the release does.
TEST_F(PetCrate, ShinesWhileFrozenUnderTheFingerAndIsPooledWithoutItWhenLetGo) {
    Freeze();
    EXPECT_EQ(Shines(pet), 1);
    EXPECT_EQ(Shines(coins), 0) << "a crate of coins does not shine";

    const Release release = LetGo();
    EXPECT_TRUE(release.collected);
    EXPECT_FALSE(release.active) << "a collected pet crate is pooled as it is let go";
    EXPECT_EQ(release.shines, 0);
}

TEST_F(UnnamedPetCrate, ShinesWhileFrozenAndNoLongerOnceItIsLetGo) {
    Freeze();
    EXPECT_EQ(Shines(pet), 1);

    const Release release = LetGo();
    ASSERT_FALSE(release.collected);
    ASSERT_TRUE(release.active) << "the crate that nobody collects falls on in the level";
    EXPECT_EQ(release.shines, 0);
}

TEST_F(PetCrate, TakesNoShineIntoThePool) {
    Freeze();
    ASSERT_EQ(Shines(pet), 1);

    Play("props");
    EXPECT_EQ(Shines(pet), 0);
}

}  // namespace
}  // namespace Inkvale
