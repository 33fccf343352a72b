/*
 * Raises the events of the lottery and of the force meter directly, without opening either, and
 * reads the clip that the menu's pet plays before and after. The charge given to the pet decides
 * the outcome: a full one lets it cheer, none leaves it in the clip it had.
 */
#include <string>

#include "core/enums/ScreenType.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "pets/PetsFixture.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetSkinLink.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/lottery/RouletteScreen.h"

namespace Inkvale {
namespace {

class PetCheers : public PetsFixture {
protected:
    /// What the pet beside the shooter plays now.
    static std::string PetClip() {
        // Returns the clip of the first pet found with something on track 0, so the answer is
        // clear while a single pet stands in the scene. With none, the name is empty.
        for (PetSkinLink* pet : Scene::Get().FindAll<PetSkinLink>()) {
            if (const Ref<TrackEntry> entry = pet->GetSkeletonAnimation()->GetAnimationState()->Current(0))
                return entry->Animation().name;
        }
        return {};
    }

    void WakePet() {
        SkipLessons();
        GivePet(PetSkinType::VampireBat, Charge().MaxChargePoints());
        Player().SetCurrentPetSkin(PetSkinType::VampireBat);
        Run("wait 2");
    }
};

TEST_F(PetCheers, AnAwakePetCheersForAChestOfTheLotteryAndForTheForceMetersFill) {
    WakePet();
    const PetAnimationSettings& clips = *IngameData::Settings().pets.animationSettings;
    const auto coins = Make<CurrencyReward>();
    // The cheer must not be playing yet, or finding it after the event would prove nothing.
    ASSERT_NE(PetClip(), clips.storeNames.front());
    Ui::RouletteScreen::OnShouldRewardReceive.Raise(coins.get());
    Run("wait 0.1");
    EXPECT_EQ(PetClip(), clips.storeNames.front());

    // Gives the first cheer time to run out before the second event is tried.
    Run("wait 3");
    ASSERT_NE(PetClip(), clips.forcemeterNames.front());
    ForcemeterAnimationComponent::OnProgressFinishFill.Raise(0);
    Run("wait 0.1");
    EXPECT_EQ(PetClip(), clips.forcemeterNames.front());
}

TEST_F(PetCheers, ASleepingPetSleepsOn) {
    SkipLessons();
    GivePet(PetSkinType::VampireBat, 0);
    Player().SetCurrentPetSkin(PetSkinType::VampireBat);
    Run("wait 2");
    const PetAnimationSettings& clips = *IngameData::Settings().pets.animationSettings;
    // The clip is compared with itself across both events, and then with the cheer, in case the
    // pet had been cheering from the start.
    const std::string before = PetClip();
    Ui::RouletteScreen::OnShouldRewardReceive.Raise(nullptr);
    ForcemeterAnimationComponent::OnProgressFinishFill.Raise(0);
    Run("wait 0.1");
    EXPECT_EQ(PetClip(), before);
    EXPECT_NE(PetClip(), clips.storeNames.front());
}

}  // namespace
}  // namespace Inkvale
