/*
 * Plays the mansion screen through scripted input and checks what a visit leaves behind: balances,
 * room progress, saved preferences and logged events. A typical test boots a player with enough
 * levels, lets the menu force the mansion open or calls Propose, presses buttons by their path in
 * the scene, and then reads the player's data. Progress lives in the save, so a second boot is how
 * the tests show what survives a restart. The waits in the scripts give screens and animations
 * time to finish before the next press or check.
 */
#include <algorithm>

#include "core/player/PlayerMansionData.h"
#include "core/player/PlayerRoomData.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionProposeController.h"
#include "events/mansion/MansionRewardController.h"
#include "events/mansion/ui/MansionRoom.h"
#include "events/mansion/ui/MansionRoomObjects.h"
#include "events/mansion/ui/MansionWidgets.h"
#include "events/mansion/ui/UiMansion.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "platform/Platform.h"
#include "support/RecordingStore.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

class MansionScreenTest : public MenuFixture {
protected:
    static MansionProposeController& Door() { return *EventLookups::Mansion(*Game().ProposalService()); }
    static PlayerMansionData& Mansion() { return *Game().PlayerStatisticService()->PlayerMansionData(); }
    static Ref<UiMansion> Screen() { return Screens().LoadedScreen<UiMansion>(ScreenType::Mansion); }
    static float Balance(CurrencyType type) { return Balances().GetEarnedCurrency(type); }

    /// The menu of a player who has just finished the levels that open the mansion.
    void BootAtEightLevels(const std::string& options = {}) {
        // The first boot only puts the eight levels into the save; the second starts from them,
        // with the same options, and is the one that can force the mansion open.
        BootMenu(std::string(Skips) + options);
        SetFinishedLevels(8);
        Boot(std::string("--pref sessions_count=3 ") + Skips + options);
    }

    /// The menu, hours after the first room was finished and its first income paid, when the next income is due.
    void BootWithTheFirstRoomsIncomeDue() {
        BootMenu(Skips);
        SetFinishedLevels(8);
        // With the forced visit already marked as used, the next boot stays on the main menu
        // instead of going to the mansion.
        Door().MarkForceProposed();
        Mansion().OpenRoom(0);
        Mansion().MarkRoomCompleted(0);
        // This counts as the room's first claim and starts its four hour period, which is why the
        // next claim is logged as number 2.
        EventLookups::MansionIncome(*Game().ProposalService())->MarkRewardApplied(0);
        Quit();
        Boot(std::string("--pref sessions_count=3 --clock 2026-01-05T18:00:00Z ") + Skips);
        Run("until screen MainMenu\nwait 1");
    }

    /// The wheel, forced at two levels, has had its turn.
    static constexpr auto Skips = "--pref was_spin_propose_tutorial_shown=1 --ab isBoltreachSpinOffAvailable=false ";
};

TEST_F(MansionScreenTest, EightLevelsOpenItOnceWithAHammerAndTheFingerOnTheFirstObject) {
    BootAtEightLevels();
    Run("until screen Mansion\nwait 1.5");
    EXPECT_EQ(Run("pref mansion_forceshow").At("value"), 1);
    EXPECT_EQ(Balance(CurrencyType::MansionHammers), 1.0f);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Screen()->IsHardEnter());
    const Ref<MansionRoom> hall = Screen()->Rooms()[0];
    EXPECT_TRUE(hall->IsOpen());
    for (const UiMansionRoomObject* object : hall->Objects()) {
        const bool pointed = object->AnimationHandler()->Hammer()->tutorialRoot->IsActiveSelf();
        EXPECT_EQ(pointed, object->ObjectType() == MansionRoomObjectType::Table) << EnumName(object->ObjectType());
    }
    Events();
    // The single hammer held on entry pays for this tap: the table gains one upgrade, the balance
    // falls from 1 to 0 and the finger disappears.
    Run("press Table/Hammer/HammerButton\nwait 0.5");
    EXPECT_EQ(Mansion().FindMansionRoomObjectUpgrades(0, MansionRoomObjectType::Table), 1);
    EXPECT_EQ(Balance(CurrencyType::MansionHammers), 0.0f);
    for (const UiMansionRoomObject* object : hall->Objects())
        EXPECT_FALSE(object->AnimationHandler()->Hammer()->tutorialRoot->IsActiveSelf());

    // Without hammers the tap only shakes the hammer and asks for more.
    Run("press Table/Hammer/HammerButton\nwait 0.5");
    EXPECT_EQ(Mansion().FindMansionRoomObjectUpgrades(0, MansionRoomObjectType::Table), 1);
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::OkayScreen));
    Run("press OkButton\nwait 0.5\npress BackButton\nuntil screen MainMenu");
    EXPECT_TRUE(CountEvents({"mansion_8", "close"}) >= 1) << "the visit counts as a level";

    Boot(std::string("--pref sessions_count=3 ") + Skips);
    Run("until screen MainMenu\nwait 3");
    EXPECT_FALSE(Screen()) << "forced once";
}

TEST_F(MansionScreenTest, WithTheDeviceSwitchOffTheMenuNeverForcesIt) {
    BootAtEightLevels("--pref dev_mansion_enabled=1");
    // The pause gives a forced opening time to happen, so that its absence means something. The
    // value 1 in the switch does not turn the mansion on.
    Run("until screen MainMenu\nwait 3");
    EXPECT_FALSE(Screen());
    // An empty Json means that the preference was never written, which differs from a stored 0.
    EXPECT_EQ(Run("pref mansion_forceshow").At("value"), Json());
}

TEST_F(MansionScreenTest, TheOpenDoorOnTheMenuIsNamedInEachLanguage) {
    BootMenu(Skips);
    SetFinishedLevels(8);
    Door().MarkForceProposed();
    // Each language needs its own boot, as the choice is handed over as a start option. The save
    // keeps the eight levels and the mark, so the door is open and the menu stays in view every
    // time.
    for (const auto& [language, name] : {std::pair{"English", "MANSION"}, std::pair{"French", "MANOIR"},
                                         std::pair{"German", "VILLA"}, std::pair{"Spanish", "MANSIÓN"}}) {
        SCOPED_TRACE(language);
        BootMenu(std::string(Skips) + "--pref language=" + language);
        ASSERT_TRUE(Door().IsActive());
        EXPECT_TRUE(Shows(name));
    }
}

TEST_F(MansionScreenTest, ARoomTakesItsObjectsAndCharactersFromEverythingUnderItAndEachRoomListsAllItHolds) {
    BootAtEightLevels();
    Run("until screen Mansion\nwait 1.5");
    const auto pointers = [](const auto& list) {
        std::vector<const Object*> found;
        for (const auto& each : list) found.push_back(each.Get());
        return found;
    };

    // A room put together in code, with a hidden shelf among its children.
    const Ref<SceneObject> room = SceneObject::Create<RectTransform>("Room");
    const auto child = [](std::string name, const Ref<SceneObject>& parent) {
        return SceneObject::Create<RectTransform>(std::move(name), parent->transform);
    };
    const Ref<UiMansionRoomObject> lamp = child("Lamp", room)->AddComponent<UiMansionRoomObject>();
    const Ref<SceneObject> shelf = child("Shelf", room);
    // The shelf is inactive, so a search that passed over hidden children would miss the vase and
    // the guest.
    shelf->SetActive(false);
    const Ref<UiMansionRoomObject> vase = child("Vase", shelf)->AddComponent<UiMansionRoomObject>();
    const Ref<UiMansionRoomShooter> guest = child("Guest", shelf)->AddComponent<UiMansionRoomShooter>();
    const Ref<UiMansionRoomObject> rug = child("Rug", room)->AddComponent<UiMansionRoomObject>();
    const Ref<MansionRoom> built = room->AddComponent<MansionRoom>();
    built->FillData();
    // The expected order is depth first: the lamp, then the vase inside the shelf, then the rug
    // that follows the shelf.
    EXPECT_EQ(pointers(built->Objects()), (std::vector<const Object*>{lamp.Get(), vase.Get(), rug.Get()}));
    EXPECT_EQ(pointers(built->Shooters()), std::vector<const Object*>{guest.Get()});
    Destroy(room.Get());

    // What each authored room lists is all that it holds, in whatever order it lists them.
    ASSERT_EQ(Screen()->Rooms().size(), 4u);
    for (MansionRoom* each : Screen()->Rooms()) {
        SCOPED_TRACE(each->Index());
        // The authored lists are copied first because FillData replaces them in place.
        auto objects = pointers(each->Objects());
        auto shooters = pointers(each->Shooters());
        each->FillData();
        auto filledObjects = pointers(each->Objects());
        auto filledShooters = pointers(each->Shooters());
        // Without these two checks, a room that lists nothing and finds nothing would pass the
        // comparison.
        EXPECT_FALSE(filledObjects.empty());
        EXPECT_FALSE(filledShooters.empty());
        // Sorting by address makes the comparison depend on membership alone; a missing, extra or
        // doubled entry still shows.
        for (auto* list : {&objects, &shooters, &filledObjects, &filledShooters}) std::ranges::sort(*list);
        EXPECT_EQ(objects, filledObjects);
        EXPECT_EQ(shooters, filledShooters);
    }
}

TEST_F(MansionScreenTest, BeforeEightLevelsTheDoorNamesTheLevelsStillToPlay) {
    BootMenu(Skips);
    SetFinishedLevels(5);
    BootMenu(Skips);
    Run("press MansionPropose/Card\nuntil screen MansionMenu");
    EXPECT_TRUE(Shows("Finish 8 levels to open the mansion"));
    Run("press CloseButton\nwait 1");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::MansionMenu));
}

TEST_F(MansionScreenTest, AFinishedRoomPaysItsObjectsThenItsOutfitThenItsIncomeAndLeadsToTheNextRoom) {
    BootAtEightLevels();
    Run("until screen Mansion\nwait 1.5");
    // Twenty hammers are more than the room needs: 3 for the arsenal, 4 for the target and 3 for
    // the table make 10, which leaves the 10 checked below.
    Balances().SetEarnedCurrency(CurrencyType::MansionHammers, 20);
    const float coins = Balance(CurrencyType::Simple);
    const float gems = Balance(CurrencyType::Premium);
    Events();
    for (const auto& [object, taps] : {std::pair{"Arsenal", 3}, std::pair{"Target", 4}}) {
        for (int tap = 0; tap < taps; ++tap) Run(std::string("press ") + object + "/Hammer/HammerButton\nwait 0.4");
        EXPECT_FALSE(CanPress(std::string(object) + "/Hammer/HammerButton")) << object << " is finished";
    }
    EXPECT_EQ(Balance(CurrencyType::Simple), coins + 150) << "the arsenal's reward";
    EXPECT_EQ(Balance(CurrencyType::Premium), gems + 5) << "the target's reward";
    EXPECT_FALSE(Mansion().WasRoomCompleted(0));
    for (int tap = 0; tap < 3; ++tap) Run("press Table/Hammer/HammerButton\nwait 0.4");
    EXPECT_TRUE(Mansion().WasRoomCompleted(0));
    EXPECT_EQ(Balance(CurrencyType::Simple), coins + 300);
    EXPECT_EQ(Balance(CurrencyType::MansionHammers), 20.0f - 10.0f);
    // Completing the room brings up its outfit on the reward screen; it has to be applied there
    // before the script goes on to the income button of the mansion.
    Run("until screen SpinReward\nwait 1");
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Templar));
    Run("press ApplyButton\nwait 2");
    EXPECT_TRUE(Mansion().WasRoomOpened(1)) << "the next room opens with the last";
    // Each object pays once, and the room once.
    EXPECT_EQ(Grants(), (std::vector<std::string>{"Simple mansion:0:object:Arsenal", "Premium mansion:0:object:Target",
                                                  "Simple mansion:0:object:Table",
                                                  "ShooterSkinType.Templar mansion:0:completed"}));

    // The first income of a room is all there at once.
    Run("press ClaimIncomeButton\nwait 2");
    // Five gems came from the target and 12 are room 0's income, paid in full because no period
    // had started yet.
    EXPECT_EQ(Balance(CurrencyType::Premium), gems + 5 + 12);
    // One entry although four grants were listed above: a call to Grants returns what was logged
    // since the previous reading.
    EXPECT_EQ(Grants(), std::vector<std::string>{"Premium mansion:0:income:1"});
    EXPECT_TRUE(EventLookups::MansionIncome(*Game().ProposalService())->IsTimerActive(0));
    EXPECT_NE(Run("pref mansion_room_reward_new_0start_time_key_").At("value"), Json());
    EXPECT_EQ(Screen()->Swipe()->CurrentScreen(), 1) << "on to the next room, now that this one pays later";
    EXPECT_FALSE(CanPress("ClaimIncomeButton"));
    EXPECT_TRUE(CanPress("DiscoBall/Hammer/HammerButton"));
}

TEST_F(MansionScreenTest, IncomeThatCameDueWhileTheGameWasClosedIsShownAndPaidOnce) {
    BootWithTheFirstRoomsIncomeDue();
    EXPECT_TRUE(Door().ShouldShowAlert());
    const float gems = Balance(CurrencyType::Premium);
    Door().Propose();
    Run("until screen Mansion\nwait 1.5");
    Events();
    Run("press ClaimIncomeButton\nwait 2");
    EXPECT_EQ(Balance(CurrencyType::Premium), gems + 12);
    EXPECT_EQ(Grants(), std::vector<std::string>{"Premium mansion:0:income:2"})
        << "the second claim of the room, counted in the save, also once the period's timer forgot it";
    Run("press BackButton\nuntil screen MainMenu");

    // The next period has begun: the mansion goes on to the next room, and the first has nothing to claim.
    BootMenu(Skips);
    EXPECT_FALSE(Door().ShouldShowAlert());
    Door().Propose();
    Run("until screen Mansion\nwait 1.5");
    EXPECT_EQ(Screen()->Swipe()->CurrentScreen(), 1);
    EXPECT_FALSE(CanPress("ClaimIncomeButton"));
    EXPECT_EQ(Balance(CurrencyType::Premium), gems + 12);
}

TEST_F(MansionScreenTest, AClaimedIncomeReachesTheDiskWithTheRoomsNextPeriodInTheClaimsOwnCommit) {
    BootWithTheFirstRoomsIncomeDue();
    Door().Propose();
    Run("until screen Mansion\nwait 1.5");
    const float gems = Balance(CurrencyType::Premium);
    // Its first period is over, and its timer has forgotten it.
    const std::string periodKey = "mansion_room_reward_new_0start_time_key_";
    // Checked beforehand so that finding the key after the press proves the claim wrote it.
    ASSERT_FALSE(CustomPreferenceStore::HasKey(periodKey));

    // The press, on a store that keeps what each of its commits left on the disk, and between two frames.
    RecordingInPlace store;
    // Click is called directly, not through the script, so no frame runs between the press and the
    // end of the recording; a write left for a later frame would not be seen.
    Screen()->transform->Find("Proposals/Income/Root/ClaimIncomeButton")->GetComponent<Button>()->Click();
    store.Stop();

    ASSERT_FALSE(store->commits.empty()) << "the claim commits";
    // The gems and the start of the next period must stand together in the same commit. If the
    // game ended after the gems alone were saved, the next start would find no period running and
    // offer the income again.
    const PreferenceStore::Values& last = store->commits.back();
    EXPECT_EQ(last.at(PlayerCurrencyData::GetSavedPrefsKey(CurrencyType::Premium)), PreferenceValue{gems + 12.0});
    ASSERT_TRUE(last.contains(periodKey)) << "the next period begins with the claim";
    EXPECT_EQ(last.at(periodKey), *store->Find(periodKey));
}

TEST_F(MansionScreenTest, AWonLevelSendsThePlayerToAnObjectThatTheirHammersFinishOnceAndTheVisitCountsAsALevel) {
    BootMenu(Skips);
    SetFinishedLevels(9);
    Door().MarkForceProposed();
    Mansion().OpenRoom(0);
    // Three hammers are just enough for the arsenal or the table, but not for the target, which
    // takes 4; the arsenal is the one expected to be chosen.
    Balances().SetEarnedCurrency(CurrencyType::MansionHammers, 3);
    // The room learns its objects on the first visit.
    Door().Propose();
    Run("until screen Mansion\nwait 1.5\npress BackButton\nuntil screen MainMenu");
    Events();
    // The driver plays the level and leaves the mansion that follows it by its back button.
    Run("advance 1");
    // This reference points into the data of the running game, so the checks after the restart
    // look the room up again.
    const PlayerRoomData& hall = *Mansion().FindMansionRoomData(0);
    EXPECT_TRUE(hall.WasObjectUpgradeHardEntered(MansionRoomObjectType::Arsenal))
        << "the first that three hammers finish";
    EXPECT_FALSE(hall.WasObjectUpgradeHardEntered(MansionRoomObjectType::Table));
    EXPECT_GE(CountEvents({"\"mansion\"", "close"}), 1) << "the visit counts as a level";

    // Finishing an object clears the marks, and they stay cleared after a restart.
    Door().Propose();
    Run("until screen Mansion\nwait 1.5");
    for (int tap = 0; tap < 3; ++tap) Run("press Arsenal/Hammer/HammerButton\nwait 0.4");
    EXPECT_FALSE(Mansion().FindMansionRoomData(0)->WasObjectUpgradeHardEntered(MansionRoomObjectType::Arsenal));
    Run("press BackButton\nuntil screen MainMenu");
    BootMenu(Skips);
    EXPECT_FALSE(Mansion().FindMansionRoomData(0)->WasObjectUpgradeHardEntered(MansionRoomObjectType::Arsenal));
    EXPECT_FALSE(Mansion().FindMansionRoomData(0)->WasObjectUpgradeHardEntered(MansionRoomObjectType::Table));
    EXPECT_EQ(Mansion().FindMansionRoomObjectUpgrades(0, MansionRoomObjectType::Arsenal), 3);
}

TEST_F(MansionScreenTest, APeriodUnderAnHourNamesNoHourlyIncomeAndHalfAPeriodPaysHalf) {
    // Room 0 pays 12 gems per period. Over 14400 seconds, four hours, that is 3 an hour; over 1800
    // seconds no hourly figure is given and the count is 0. Half of either period makes 6
    // claimable.
    const struct {
        const char* cooldowns;
        int hourly;
        float claimable;
    } table[] = {{"[1800,14400,14400,14400]", 0, 6.0f}, {"[14400,14400,14400,14400]", 3, 6.0f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.cooldowns);
        const std::string options = std::string(Skips) + "--ab mansionIncomeCooldown=" + row.cooldowns + " ";
        BootNewPlayer("--pref sessions_count=3 " + options);
        Run("wait 1");
        SetFinishedLevels(8);
        Door().MarkForceProposed();
        Mansion().OpenRoom(0);
        Mansion().MarkRoomCompleted(0);
        // A room that has never paid offers its whole income at once, so a claim has to be marked
        // first for a partly filled period to exist.
        EventLookups::MansionIncome(*Game().ProposalService())->MarkRewardApplied(0);
        // The period is read back from the controller, so the clock moves by 900 seconds in the
        // first row and 7200 in the second.
        const float period = MansionRewardController::GetCooldownForPassiveIncome(0);
        Run("clock " + std::to_string(static_cast<int>(period / 2)) + "\nwait 1");
        Door().Propose();
        Run("until screen Mansion\nwait 1.5");
        // The mansion can open on a later room while room 0's income is still building up, so the
        // test goes back to it explicitly.
        Screen()->Swipe()->GoToScreen(0);
        Run("wait 2");
        const auto& income =
            *Screen()->transform->Find("Proposals/Income")->sceneObject->GetComponent<UiMansionRewardPropose>();
        EXPECT_EQ(income.RewardCountPerHour(), row.hourly);
        EXPECT_EQ(income.ClaimableReward()->value, row.claimable);
        // One hundredth of the shorter period is 18 seconds, which leaves room for time that
        // passes during the waits.
        EXPECT_NEAR(income.RewardProgress(), 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace Inkvale
