/*
 * Runs the pets through whole games: charging, calling, shooting, pulling in coins, standing in
 * the menu, lessons and trials. A typical test skips the lessons, gives a pet its charge, plays a
 * level by script and compares charge, balance and screens. Where lasting effects matter, the game
 * is killed or booted again and the same values are read from the new start. Other tests raise the
 * pet's events by hand or listen to them, to see what the script commands cannot show.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enums/WeaponType.h"
#include "core/level/ILevelEnvironment.h"
#include "core/pool/PoolManager.h"
#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinType.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Event.h"
#include "engine/base/FrameLoop.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/WorldText.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/environment/LevelProgress.h"
#include "pets/PetsFixture.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetAnimationComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/input/PetInput.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/service/PetsRestoreController.h"
#include "pets/ui/PetUiSettings.h"
#include "platform/Platform.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/BaseRewardedVideoButton.h"
#include "shooting/ShootingTest.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/shooter/Shooter.h"
#include "support/RecordingStore.h"
#include "targets/LevelTarget.h"
#include "ui/LayoutChecks.h"

namespace Inkvale {
namespace {

using enum PetSkinType;

class Pets : public PetsFixture {
protected:
    // Searches below the current level, which must be loaded. The pet of the menu is found this
    // way too, since it stands in the level shown there.
    static std::vector<Ref<PetSkinLink>> Visuals() {
        return LevelsManager::Instance()->GetLevel()->GetComponentsInChildren<PetSkinLink>();
    }

    // Leaves a level running with the pet already called and its charge spent. Lessons have to be
    // skipped beforehand, or one could come between the level and the button.
    void CallPet() {
        GivePet(PartyCat, 10);
        Run("level Draw test_pets_coins\npress CallPetButton\nwait 1.2");
    }
};

TEST_F(Pets, KillsSendSoulsAndAWinBanksThemForGood) {
    SkipLessons();
    GivePet(PartyCat, 9);
    Run("level Draw test_pets_coins\nevents\nsolve");
    // The level's two enemies send one soul each, so the charge goes from 9 to 11: it is not cut
    // off at the 10 that a call needs.
    EXPECT_EQ(CountEvents({"FxGUIIngameEnemySoulFly"}), 2);
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 11);

    // The new start shows that the points were stored and not just held in memory.
    BootMenu();
    EXPECT_EQ(Charge().CurrentPetSkinType(), PartyCat);
    EXPECT_TRUE(Charge().IsCurrentPetCharged());
}

TEST_F(Pets, OnlyAChargedPetCanBeCalled) {
    SkipLessons();
    GivePet(PartyCat, 9);
    Run("level Draw test_pets_coins\nevents");
    EXPECT_FALSE(CanPress("CallPetButton"));
    // Goes round the button to the controller itself, which must refuse as well: it reports the
    // pet as not charged and leaves the 9 points alone.
    Game().PetsService()->InvokeController()->InvokePetForLevel(PartyCat);
    EXPECT_EQ(CountEvents({"that is not charged"}), 1);
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 9);

    // The video adds 10 to what is there, 9 + 10 = 19, rather than filling the charge up to a
    // limit.
    Run("press SleepingPetButton\nwait 0.5\npress ChargeOffer/Bubble/Video\nwait 7");
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 19);
    EXPECT_TRUE(CanPress("CallPetButton"));
}

TEST_F(Pets, ACalledPetWinsAgainstEveryColourAndPullsInTheCoins) {
    SkipLessons();
    CallPet();
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 0);
    EXPECT_FALSE(CanPress("PauseButton"));
    ASSERT_EQ(Visuals().size(), 1u);
    EXPECT_EQ(Visuals().front()->CurrentPosition(), Vector2(0));

    Run("solve\nuntil screen Result");
    EXPECT_EQ(Game().LevelEnvironment()->Progress()->TotalCurrencyPerLevelEndWithoutBonus(CurrencyType::Premium), 2);
    // The call brought the charge down to 0, and the two kills of the same level already count
    // towards the next one.
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 2);
}

TEST_F(Pets, ACalledPetIsSpentWithTheLevelsDecisionAndAKillBeforeItLeavesItCharged) {
    SkipLessons();
    struct Case {
        const char* name;
        /// Whether the shooter falls first, as the pet's rocket may knock a friend down, and the level is lost.
        bool isLost;
        const char* after;
        /// The stored charge that a start finds, and the levels it holds finished since the call.
        float charge;
        int finished;
    };
    // Asks the game anew at each call, as the game is started again between the two readings that
    // are compared.
    const auto finishedCount = [] { return Game().CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw); };
    for (const Case c : {
             Case{"killed in the level", false, "wait 0.5", 10, 0},
             // The level's two kills bank into the spent charge.
             Case{"won", false, "solve\nwait 0.1", 2, 1},
             // The skip is decided at its video's paid close, and the level finishes only once the result that
             // follows has gone: killed on that result, a start holds the skip and the call both.
             Case{"lost and skipped", true, "until screen Result\nwait 1\npress VideoSkipButton\nwait 15", 0, 1},
         }) {
        SCOPED_TRACE(c.name);
        CallPet();
        const int finishedBefore = finishedCount();
        // This is the charge in the running game. The first case still finds 10 after the restart,
        // because the call is not kept until the level is decided.
        ASSERT_EQ(Charge().CurrentChargePointsCount(), 0) << "the in-level screen shows the pet spent";
        if (c.isLost) Game().LevelControllerService()->Target()->GetShooters().front()->MarkHitted();
        Run(c.after);
        Kill();
        BootMenu("--ads finish");
        EXPECT_EQ(finishedCount() - finishedBefore, c.finished);
        // For the win, 10 are spent by the call and the two kills add 2. The skipped level has no
        // kills to bank, so it stays at 0.
        EXPECT_EQ(Charge().CurrentChargePointsCount(), c.charge);
    }
}

TEST_F(Pets, TheCoinsThatThePetPullsInAreInTheWinsCommitAndPaidOnce) {
    SkipLessons();
    CallPet();
    // Read after the call but before the win, so the 2 gems of the coin are the whole difference
    // looked for below.
    const float gems = Balances().GetEarnedCurrency(CurrencyType::Premium);
    const std::string key = PlayerCurrencyData::GetSavedPrefsKey(CurrencyType::Premium);
    // On a store that keeps what each of its commits left on the disk.
    RecordingInPlace store;
    Events();
    Run("solve");
    // The number of commits at this moment splits the list: the entry before this index is the
    // last one made by the win, and those from the index on came later.
    const std::size_t byTheWin = store->commits.size();
    EXPECT_FALSE(Shows("+2")) << "the coin is still on its way at the win";
    Run("until screen Result\nwait 2\npress NextButton\nuntil screen MainMenu\nwait 1");
    // Both fragments have to be in the same event, which picks out gems granted under the claim of
    // this level's end.
    const int coinGrants = CountEvents({"\"name\":\"Premium\"", "\"claim\":\"level_end:Draw:"});
    // Flushed before the recording stops, so that writes still waiting are among the commits
    // examined.
    store->Flush();
    store.Stop();

    // Must come before the subtraction below: the size is unsigned, and 0 - 1 would wrap to a huge
    // index.
    ASSERT_GT(byTheWin, 0u) << "the win commits as it is decided";
    // A commit without the key counts as 0 gems, so a missing entry fails the comparison instead
    // of being passed over.
    const auto gemsIn = [&key](const PreferenceStore::Values& commit) {
        const auto found = commit.find(key);
        return found == commit.end() ? 0.0 : std::get<double>(found->second);
    };
    EXPECT_EQ(gemsIn(store->commits.at(byTheWin - 1)), gems + 2) << "the win's commit holds the coin on its way";
    // Each later commit must hold the same sum. A larger one means that the coin was paid again on
    // its arrival, a smaller one that it was lost.
    for (std::size_t commit = byTheWin; commit < store->commits.size(); ++commit)
        EXPECT_EQ(gemsIn(store->commits[commit]), gems + 2) << "commit " << commit << " pays it again";
    EXPECT_EQ(coinGrants, 1);
}

TEST_F(Pets, AGameKilledWhileThePulledCoinsFlyHoldsThemWithTheWin) {
    SkipLessons();
    const auto finishedCount = [] { return Game().CommonStatisticService()->GetLevelsFinishedCount(GameMode::Draw); };
    // The coin flies to the pet for 0.4 s after the last enemy falls, and shows its amount as it arrives.
    for (const auto& [after, isOnItsWay] : {std::pair{"wait 0.05", true}, {"wait 0.3", true}, {"wait 0.6", false}}) {
        SCOPED_TRACE(after);
        CallPet();
        const float gems = Balances().GetEarnedCurrency(CurrencyType::Premium);
        const int finishedBefore = finishedCount();
        Run("solve\n" + std::string(after));
        // Confirms that the wait ended on the intended side of the arrival; otherwise all three
        // passes could be testing the same moment.
        ASSERT_EQ(Shows("+2"), !isOnItsWay);
        Kill();
        BootMenu("--ads finish");
        EXPECT_EQ(finishedCount() - finishedBefore, 1);
        EXPECT_EQ(Balances().GetEarnedCurrency(CurrencyType::Premium), gems + 2);
    }
}

// Coins that the pet pulls in together are each seen collected as they meet it, as a touched coin is, so that their
// amounts stand apart and not all on one spot.
TEST_F(Pets, TheCoinsThatThePetPullsInShowTheirAmountsApart) {
    SkipLessons();
    GivePet(PartyCat, 10);
    // The last wait ends just after the 0.4 s flight, while the amounts can still be seen.
    Run("level Draw draw_103\npress CallPetButton\nwait 1.2\nsolve\nwait 0.45");
    std::vector<Vector3> amounts;
    for (const Ref<WorldText>& label : Scene::Get().FindAll<WorldText>()) {
        if (label->Text() == "+5") amounts.push_back(label->transform->Position());
    }
    // The exact count matters: with no label, or a single one, the loops below would compare
    // nothing and pass.
    ASSERT_EQ(amounts.size(), 3u) << "the three coins, all pulled in as the last enemy falls";
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (std::size_t j = i + 1; j < amounts.size(); ++j)
            EXPECT_GT(glm::distance(amounts[i], amounts[j]), 1.0f) << i << " and " << j << " stand on one spot";
    }
}

TEST_F(Pets, ThePetStaysInViewAndFinishesOffAToppledEnemy) {
    SkipLessons();
    CallPet();
    Run("touch down 270 700\ntouch move 270 600\nwait 3\ntouch up 270 600");
    // The finger asks for more height than the pet may take, so it stops near 104, with anything
    // from 102 to 106 accepted.
    EXPECT_NEAR(Visuals().front()->CurrentPosition().y, 112 - 8, 2);

    for (LevelTarget* target : Game().LevelControllerService()->Target()->GetTargets()) {
        if (target->Type() == LevelTargetType::Enemy) target->ApplyRagdoll();
    }
    Run("wait 2");
    // An enemy that has merely been toppled does not count as hit yet, so the level is still open
    // and the pet has to finish it.
    ASSERT_FALSE(Game().LevelControllerService()->Target()->IsAllEnemiesHitted());
    Run("solve");
}

// A pet called into a wall fires its rockets from inside it: each one bursts on that wall's nearest face at once, as
// one fired at the face would, and none moves within the wall.
TEST_F(Pets, ARocketFiredFromInsideAWallBurstsOnItAtOnce) {
    SkipLessons();
    GivePet(PartyCat, 10);
    Run("level Draw test_pets_in_wall\npress CallPetButton\nwait 1.2");
    // Had the pet been placed outside the block, its rockets would tell nothing about a start from
    // within.
    ASSERT_GT(ShootingTest::DepthInWalls(Visuals().front()->CurrentPosition()), 5) << "called into the block";
    std::vector<std::pair<Ref<Projectile>, Vector2>> rockets;
    // Both figures start at 0 and can only grow, so at the end they hold the worst moment of all
    // the rockets.
    float deepest = 0;
    float farthest = 0;
    const auto look = [&] {
        for (const auto& [rocket, start] : rockets) {
            // A rocket that has burst is inactive and is no longer measured.
            if (!rocket->sceneObject->IsActiveInHierarchy()) continue;
            const float radius = rocket->GetComponent<CircleCollider2D>()->Radius();
            // The radius is taken off, so what counts is the part beyond it: a rocket of radius 1
            // at a depth of 0.8 gives -0.2 and leaves the maximum at 0. The distance from the
            // start is treated in the same way.
            deepest = std::max(deepest, ShootingTest::DepthInWalls(rocket->CurrentPosition()) - radius);
            farthest = std::max(farthest, glm::distance(rocket->CurrentPosition(), start) - radius);
        }
    };
    // Looks at the moment of the shot as well as at each draw, so a rocket that is gone before the
    // next frame is still measured once.
    ProjectileShotComponent::OnShotProduced.Add(driver.get(), [&](Projectile* rocket) {
        rockets.emplace_back(rocket, rocket->CurrentPosition());
        look();
    });
    FrameLoop::On(FramePhase::Draw).Add(driver.get(), look);
    // The first stir of the finger arms the pet, which then fires at what is in its reach; so short a stir hardly
    // moves it.
    Run("touch down 270 700\ntouch move 272 700\ntouch up 272 700\nwait 2");
    // Both handlers refer to local variables, so they are taken off before the assertion below,
    // which leaves the test at once when it fails.
    FrameLoop::On(FramePhase::Draw).RemoveAll(driver.get());
    ProjectileShotComponent::OnShotProduced.RemoveAll(driver.get());

    ASSERT_GT(ShootingTest::DepthInWalls(Visuals().front()->CurrentPosition()), 5) << "still in the block";
    // Without a single rocket the two limits below would hold by themselves.
    EXPECT_FALSE(rockets.empty());
    EXPECT_LE(deepest, 0) << "deeper inside the block than a rocket's radius";
    EXPECT_LE(farthest, 0) << "on its way before it burst";
}

TEST_F(Pets, ANewAimKeepsTheFacingLockAndAddsNoHandler) {
    SkipLessons();
    CallPet();
    Pet& pet = *Game().PetsService()->InvokeController()->CreatedPetsOnLevel().front();
    PetSkinLink& visual = *pet.CurrentSkinLink();
    LevelTarget* target = Game().LevelControllerService()->Target()->GetTargets().front();
    const float targetX = target->transform->Position().x;
    // Puts the pet at a chosen distance beside the target and keeps its height: -20 stands to the
    // left of it and faces right, 20 stands to the right and faces left. The aim is then raised as
    // an event, without a finger.
    const auto aimFrom = [&](float side) {
        visual.SetCurrentPosition(Vector2(targetX + side, visual.CurrentPosition().y));
        PetShootComponent::OnShouldPrepareShot.Raise(&pet, target);
        Run("wait 0.05");
    };

    aimFrom(-20);
    EXPECT_GT(visual.CurrentScale().x, 0) << "faces the target on its right";
    // Counted after the first aim, so what a first aim subscribes belongs to the baseline and any
    // growth comes from the repeats.
    const std::size_t subscriptions = EventBase::SubscriptionCount();
    for (int aims = 0; aims < 4; ++aims) aimFrom(-20);
    EXPECT_EQ(EventBase::SubscriptionCount(), subscriptions);

    // Ends the first aim with a shot, then aims again before the release that follows the shot has
    // come due.
    PetShootComponent::OnShooted.Raise(&pet, target->transform->Position());
    Run("wait 0.1");
    aimFrom(20);

    // The release of the first shot is due now, but the second aim holds the pet turned to its target.
    Run("wait 0.3");
    // Movement to the right would normally turn the pet right. The scale stays negative because
    // the aim at the target on its left still holds.
    pet.Input()->InvokeOnDraw(Vector2(1, 0), 0.01f);
    EXPECT_LT(visual.CurrentScale().x, 0);

    PetShootComponent::OnShouldDiscardShot.Raise(&pet, target);
    // The same movement is tried once more after the discard, so the change of sign comes from the
    // released lock alone.
    Run("wait 0.3");
    pet.Input()->InvokeOnDraw(Vector2(1, 0), 0.01f);
    EXPECT_GT(visual.CurrentScale().x, 0) << "a discarded aim lets the pet turn again";
}

TEST_F(Pets, TheScreenIsWholeAgainWhenALevelIsReplayedAfterACall) {
    SkipLessons();
    CallPet();
    // The level is reloaded while the called pet is still in it, at a time when the pause button
    // cannot be pressed.
    LevelsManager::Instance()->CompleteLevel(LevelResult::Reload);
    Run("wait 3");
    for (const char* button : {"PauseButton", "ReloadButton", "SleepingPetButton"})
        EXPECT_TRUE(CanPress(button)) << button;
    Run("solve");
}

TEST_F(Pets, TheSleepingPetOfTheMenuWakesForAVideoAlsoAfterBeingPickedAgain) {
    SkipLessons();
    GivePet(VampireBat, 2);
    Run("wait 1");
    // Picks the pet that is already current. If this added a second handler, one tap would give
    // two reactions below.
    Player().SetCurrentPetSkin(VampireBat);

    // Serves as the owner under which the counting handler is registered.
    const auto listener = Make<Object>();
    int reactions = 0;
    PetAnimationComponent::OnTapReactionAnimation.Add(listener.get(), [&reactions] { ++reactions; });
    Run("wait 1\npress PetTapZone\nwait 0.5\nevents");
    EXPECT_EQ(reactions, 1);

    Run("press Bubble/Video\nwait 7");
    EXPECT_TRUE(Charge().IsCurrentPetCharged());
    EXPECT_EQ(CountEvents({"challenge_progressbar_riseup"}), 1);
    // With the pet charged there is nothing left to offer, so the video button must be gone.
    EXPECT_FALSE(CanPress("Video"));
}

TEST_F(Pets, TheMenuPetStandsWhollyInViewOnEveryShapeOfScreen) {
    GivePet(PartyCat, 2);
    // The pet is given once, before the loop, and has to outlast each restart. Its visual and the
    // view are fetched after the boot, as both belong to the new game and its screen size.
    for (const char* size : {"540x960", "450x1050", "300x900", "768x1024"}) {
        SCOPED_TRACE(size);
        BootMenu(fmt::format("--size {}", size));
        const std::vector<Ref<PetSkinLink>> visuals = Visuals();
        ASSERT_EQ(visuals.size(), 1u);
        const Vector2 pet = visuals.front()->CurrentPosition();
        const Rect view = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), 1);
        EXPECT_TRUE(IngameData::Settings().pets.levelSettings->FindData(PartyCat).FitsIn(view, pet))
            << pet.x << " in " << view.x << ".." << view.XMax();
    }
}

/// The upright box around each picture that a skeleton draws now, in the world.
std::vector<Rect> DrawnParts(ISkeletonAnimation& skeleton) {
    std::vector<Rect> parts;
    for (const Slot& slot : skeleton.GetSkeleton()->Slots()) {
        const Rect part = Layout::DrawnBounds(skeleton, slot);
        // Skips slots that cover no extent at all, but keeps a picture that is flat in one
        // direction.
        if (part.width > 0 || part.height > 0) parts.push_back(part);
    }
    return parts;
}

// Whatever the shooter holds, the pet of the menu stands beside it, and on a screen too narrow for that, as far out
// as the view lets it.
TEST_F(Pets, TheMenuPetStandsClearOfItsShooterWhateverItHolds) {
    GivePet(PartyCat, 2);
    for (const WeaponSkinType weapon : {WeaponSkinType::BowDefault, WeaponSkinType::KatanaDefault,
                                        WeaponSkinType::TridentDefault, WeaponSkinType::SnipergunDefault}) {
        Shops().WeaponSkins()->Open(weapon);
        Player().SetWeaponSkin(WeaponType::Sniper, weapon);
        for (const std::string_view shape : Layout::Shapes) {
            SCOPED_TRACE(fmt::format("{} at {}", weapon, shape));
            BootMenu(fmt::format("--size {}", shape));
            const std::vector<Ref<PetSkinLink>> visuals = Visuals();
            const std::vector<Ref<Shooter>> shooters =
                LevelsManager::Instance()->GetLevel()->GetComponentsInChildren<Shooter>();
            ASSERT_EQ(visuals.size(), 1u);
            ASSERT_EQ(shooters.size(), 1u);
            int covered = 0;
            // Compares picture with picture and not one large box with another, so the pet may
            // stand in a gap that the shooter's overall box would cover.
            for (const Rect& pet : DrawnParts(*visuals[0]->GetSkeletonAnimation())) {
                for (const Rect& hero : DrawnParts(*shooters[0]->GetSkeletonAnimation())) {
                    const Rect overlap = pet.Intersection(hero);
                    // An overlap counts when it exceeds 0.3 both ways: a strip of 5 by 0.2 is let
                    // through as a mere touch.
                    if (overlap.width > 0.3f && overlap.height > 0.3f) ++covered;
                }
            }
            EXPECT_EQ(covered, 0);
            const Rect view = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), 1);
            EXPECT_TRUE(IngameData::Settings().pets.levelSettings->FindData(PartyCat).FitsIn(
                view, visuals[0]->CurrentPosition()));
        }
    }
}

// A screen over the menu tells the pet what it covers: the pet changes sides, or else squeezes into the room left to
// it beside the shooter, and goes back to its own spot once the screen has gone.
TEST_F(Pets, TheMenuPetStandsClearOfWhatAScreenOverTheLevelCovers) {
    GivePet(PartyCat, 2);
    BootMenu("--size 540x960");
    const std::vector<Ref<PetSkinLink>> visuals = Visuals();
    ASSERT_EQ(visuals.size(), 1u);
    const PetSkinLink& visual = *visuals.front();
    const PetLevelData& box = IngameData::Settings().pets.levelSettings->FindData(PartyCat);
    // The settings hold half sizes while the rectangle wants full ones, hence the doubling; the
    // offset moves the box away from the pet's position.
    const auto boxAt = [&box](Vector2 at) {
        return Rect::FromCenter(at + Vector2(box.rectOffset), {box.rectWidth * 2, box.rectHeight * 2});
    };
    const Rect view = CommonUtility::CalculateGameZoneRect(IngameCamera::Instance()->GetCamera(), 1);
    // From its own spot, whatever the menu's entries cover.
    Pet::KeepClearOf({}, std::nullopt);
    const Vector2 own = visual.CurrentPosition();
    const Rect ownBox = boxAt(own);

    // Its own spot covered: it stands on the shooter's other side, in view and clear.
    Pet::KeepClearOf({ownBox}, std::nullopt);
    // Read without running a frame in between, so the pet has to move within the call itself.
    const Vector2 other = visual.CurrentPosition();
    EXPECT_NE(other.x, own.x);
    EXPECT_TRUE(box.FitsIn(view, other));
    EXPECT_FALSE(boxAt(other).Overlaps(ownBox));

    // Both sides covered: it stands in the room between them, however little that is.
    const Rect otherBox = boxAt(other);
    // The pet's own spot may be on either side of the shooter, so the two boxes are put in order
    // by x before the room between them is taken.
    const Rect leftBox = ownBox.x < otherBox.x ? ownBox : otherBox;
    const Rect rightBox = ownBox.x < otherBox.x ? otherBox : ownBox;
    const Rect room = Rect::FromMinMax({leftBox.XMax(), view.y}, {rightBox.x, view.YMax()});
    Pet::KeepClearOf({leftBox, rightBox}, room);
    // Just the middle of the box has to lie in the room, as the room may be narrower than the box.
    const float middle = boxAt(visual.CurrentPosition()).Center().x;
    EXPECT_GE(middle, room.x);
    EXPECT_LE(middle, room.XMax());

    Pet::KeepClearOf({}, std::nullopt);
    // An exact comparison: the detours must leave no trace in the spot it returns to.
    EXPECT_EQ(visual.CurrentPosition(), own);
}

TEST_F(Pets, AnOfferThatHasGoneStartsNoVideoLater) {
    BootMenu("--ads nofill");
    SkipLessons();
    GivePet(PartyCat, 2);
    Run("wait 1\npress PetTapZone\nwait 0.5\npress Bubble/Video\nwait 6");
    // The offer may be hidden by now, so inactive objects are searched as well.
    const auto video = Visuals().front()->GetComponentInChildren<BaseRewardedVideoButton>(Inactive::Include);
    // A button still waiting could start its video when one becomes available, long after the
    // offer has left the screen.
    EXPECT_FALSE(video->IsWaiting());
}

TEST_F(Pets, TheLessonsComeInTurnAndEachCanBeLeft) {
    // The two charges prepare the two lessons: the pet with 5 points suits the one on charging,
    // the pet with 10 the one on calling. No pet is current, so the lessons have to pick theirs.
    GivePet(SmallDragon, 10);
    GivePet(PartyCat, 5);
    Player().SetCurrentPetSkin(None);
    // Clears the level and the screens before loading, so that a lesson left over from one start
    // cannot be mistaken for that of the next.
    const auto start = [&](const char* title) {
        LevelsManager::Instance()->UnloadLevel();
        Screens().HideAll(true);
        LevelsManager::Instance()->LoadLevelByTitle(GameMode::Draw, title);
        LevelsManager::Instance()->PlayLevel();
        Run("wait 3");
    };

    // Even with both lessons due, this level must not bring one up.
    start("test_targets_boss");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::PetsChargeTutorial));

    start("test_pets_coins");
    EXPECT_EQ(Player().CurrentPetSkin(), PartyCat);
    EXPECT_EQ(Visuals().size(), 1u);
    Run("press OkButton\nwait 1");
    EXPECT_TRUE(TutorialManager::WasTutorialCompleted(TutorialType::PetChargePoints));

    // The same level now leads to the second lesson, since the first has been completed. It could
    // be declined here, but the call is made to complete it.
    start("test_pets_coins");
    EXPECT_EQ(Player().CurrentPetSkin(), SmallDragon);
    EXPECT_TRUE(CanPress("NoThanksButton"));
    Run("press CallPetButton\nwait 1\nsolve");
    EXPECT_TRUE(TutorialManager::WasTutorialCompleted(TutorialType::PetInvoke));
}

TEST_F(Pets, ATrialPetLeavesItsChargeAndNothingElse) {
    SkipLessons();
    Run("level Draw test_pets_coins");
    TutorialManager::StartTurorial(TutorialType::PetLeagueTrial, ScreenType::PetsChargeTutorial);
    Run("wait 3.5\npress OkButton\nwait 1");

    EXPECT_TRUE(TutorialManager::WasTutorialCompleted(TutorialType::PetLeagueTrial));
    EXPECT_EQ(Player().CurrentPetSkin(), SphereDron);
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 5);
    // The trial is over although the pet stays the current one; with its 5 points it now counts as
    // the player's ordinary choice.
    EXPECT_FALSE(Charge().IsUseTrialPetSkin());
    // The lesson waits for the pet to move, and a handler left behind would go on reacting in
    // later levels.
    EXPECT_FALSE(PetMoveComponent::OnMoveStarted.HasHandlers());
    Run("solve");
}

TEST_F(Pets, AGameClosedDuringATrialKeepsNeitherThePetNorALock) {
    SkipLessons();
    Run("level Draw test_pets_coins");
    TutorialManager::StartTurorial(TutorialType::PetLeagueTrial, ScreenType::PetsChargeTutorial);
    Run("wait 1");
    // Makes sure that the trial is under way, as the game is closed in the middle of it.
    ASSERT_TRUE(Charge().IsUseTrialPetSkin());

    BootMenu();
    EXPECT_EQ(Player().CurrentPetSkin(), None);
    EXPECT_FALSE(TutorialManager::WasTutorialCompleted(TutorialType::PetLeagueTrial));
    Run("advance 1");
}

TEST_F(Pets, ThePreviewShowsThePrizeOfItsOwnEvent) {
    TutorialManager::StartTurorial(TutorialType::PetLeagueMenu, ScreenType::PetsPreviewScreen);
    Run("until screen PetsPreviewScreen");
    // The screen has a text for each event, so the right one must be shown and the other must not.
    EXPECT_TRUE(Shows("WIN THIS PET IN THE LEAGUE!"));
    EXPECT_FALSE(Shows("WIN THIS PET THIS SEASON!"));
    Run("press CloseButton\nwait 1");
    EXPECT_TRUE(TutorialManager::WasTutorialCompleted(TutorialType::PetLeagueMenu));
}

TEST_F(Pets, TheDefaultPetIsGrantedOnceItsLevelIsPast) {
    // With 4 finished levels the attempt must change nothing; with 5 it grants the pet.
    for (const int levels : {4, 5}) {
        SetFinishedLevels(levels);
        Game().PetsService()->RestoreController()->TryRestoreDefaultPet();
        EXPECT_EQ(Player().CurrentPetSkin(), levels == 5 ? PartyCat : None);
    }
    EXPECT_EQ(Charge().CurrentChargePointsCount(), 5);
}

TEST_F(Pets, TenLevelsOfCallsReloadsAndSkinChangesLeaveTheMenuAsItWas) {
    // Without the league, whose screens and chests come and go as the levels add up.
    BootMenu("--ads finish --pref ua_ab_test_mechanic_LeagueProposeController=0");
    SkipLessons();
    // The spin-off event, which the third level would start, runs from the first round on, already seen.
    SetFinishedLevels(3);
    // Started by hand and marked as already proposed, so that the event is part of the baseline
    // and opens no screen between rounds.
    BoltreachProposeController& spinOff = *EventLookups::Boltreach(*Game().ProposalService());
    spinOff.AttemptStartProposal();
    spinOff.MarkForceProposed();
    spinOff.SetShouldShowPreviewScreen(false);
    // The mansion, due at eight levels, has had its turn, and the dice board, due at twelve, is switched off.
    CustomPreferenceStore::SetBool("mansion_forceshow", true);
    CustomPreferenceStore::SetBool("ua_ab_test_mechanic_MonopolyProposeController", false);
    // The pools fill as the game first needs their copies; everything else must come back to where it was.
    const auto objectsOutsidePools = [] {
        const std::array pools{PoolManager::Instance()->transform, SoundManager::Instance()->transform,
                               EffectManager::Instance()->transform};
        // Walks from each object up to its root and leaves out those that meet a pool, the pools
        // themselves included. Inactive objects are counted, so something merely hidden still
        // shows as left over.
        return std::ranges::count_if(Scene::Get().FindAll<Transform>(Inactive::Include), [&](const Ref<Transform>& t) {
            for (const Transform* up = t.Get(); up; up = up->Parent()) {
                if (std::ranges::find(pools, up) != pools.end()) return false;
            }
            return true;
        });
    };
    const auto playRound = [&](int round) {
        // A new pet for every level, picked in the menu, where its visual stands.
        GivePet(round % 2 == 0 ? PartyCat : RubberDuck, 10);
        // One round covers the reload, the call and the way back to the menu. The reload comes
        // before the call, so the called pet belongs to the second start of the level.
        Run("wait 1\nlevel Draw test_pets_coins\npress ReloadButton\nwait 8\npress CallPetButton\nadvance 1\nwait 2");
        const Json state = Run("state");
        // The list must match as a whole, so a screen left open beside the menu fails the round.
        EXPECT_EQ(state.At("screens").Dump(), R"(["MainMenu"])");
        Json counts = state.At("counts");
        counts["objects"] = Json(static_cast<double>(objectsOutsidePools()));
        return counts;
    };
    playRound(0);
    // Round 0 lets the game create what it needs once, and round 1 gives the baseline. Rounds 1
    // and 9 are both odd, so the same pet stands in the menu when the two are compared.
    const Json settled = playRound(1);
    for (int round = 2; round < 9; ++round) playRound(round);
    const Json last = playRound(9);
    // The number of objects may shrink but not grow, while the four counts below must be equal.
    EXPECT_LE(last.At("objects").AsDouble(), settled.At("objects").AsDouble());
    for (const char* count : {"bodies", "joints", "tweens", "subscriptions"})
        EXPECT_EQ(last.At(count), settled.At(count)) << count;
}

TEST_F(Pets, TheImportSkipsWhatItCannotRead) {
    PetUiSettings& settings = *IngameData::Settings().pets.uiSettings;
    // After the name, 29 commas put the text that follows into the thirtieth column.
    const std::string gap(29, ',');
    // Among the rows are an unknown pet, one with too few columns and an empty one. None of them
    // may stop the import before or after the good row for RubberDuck.
    settings.ReimportContent("header\nUnicorn" + gap + "a\nPartyCat,short\nRubberDuck" + gap + "loc_bath\n\nPartyCat" +
                             gap + "b");
    EXPECT_EQ(settings.FindUnboughtAnnouncerKey(RubberDuck), "loc_bath");
    // Neither of PartyCat's two rows supplies its key.
    EXPECT_EQ(settings.FindUnboughtAnnouncerKey(PartyCat), "loc_unbought_pet_more");
}

}  // namespace
}  // namespace Inkvale
