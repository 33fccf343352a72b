/*
 * Drives the force meter through a booted game: scripts given to `Run` press its buttons and wait,
 * and the tests then read balances, owned skins, journal events and the screen itself. Reward
 * packs are written as JSON, built by `Pack` and passed on as raw pointers, so the fixture keeps
 * them alive. `Open` is the usual way in: it boots to the menu, loads the machine's scene and
 * starts a visit, and leaves the screen and a counter of ended visits behind for the test. Events
 * are read since the last look, so a bare `Events()` before an action discards whatever came
 * earlier.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "core/enums/ScreenType.h"
#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/base/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/Attachment.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "engine/text/Localization.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/ProposalsLoader.h"
#include "gameflow/proposal/forcemeter/ForceMeterController.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "gameflow/proposal/forcemeter/ForcemeterRewardApplyHelper.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ForcemeterReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "levels/LevelsManager.h"
#include "pets/rewards/PetSkinReward.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"
#include "ui/forcemeter/ForceMeterScreen.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/forcemeter/ForcemeterEffectsComponent.h"
#include "ui/forcemeter/ForcemeterLevelObject.h"

namespace Inkvale {
namespace {

/// Three segments, coins on the first two and an outfit on the last, in one row for the first visit.
constexpr std::string_view ThreeSegments = R"({
    "sequenceData": [{ "rewards": [
        { "currencyRewards": [{ "value": 100, "weight": 10 }] },
        { "currencyRewards": [{ "value": 200, "weight": 10, "receiveType": "Video" }] },
        { "shooterSkinRewards": [{ "skinType": "Viking", "weight": 10, "receiveType": "Video" }],
          "premiumCurrencyRewards": [{ "currencyType": "Premium", "value": 7, "weight": 10 }] }
    ] }],
    "segmentData": [
        { "currencyRewards": [{ "value": 10, "weight": 10 }] },
        { "shooterSkinRewards": [{ "skinType": "Viking", "weight": 10 }, { "skinType": "Ninja", "weight": 10 }],
          "premiumCurrencyRewards": [{ "currencyType": "Premium", "value": 5, "weight": 10 }] },
        { "weaponSkinRewards": [{ "skinType": "KatanaDefault", "weight": 10 }, { "skinType": "ShotgunDefault", "weight": 10 }],
          "premiumCurrencyRewards": [{ "currencyType": "Premium", "value": 9, "weight": 10 }] }
    ]
})";

// `Open` may run several times in one test: each call boots again and replaces `screen` and
// `hidden`, while `packs` only grows.
class ForceMeter : public MenuFixture {
protected:
    // Looked up anew on each call, so a test that boots again does not go on using a reference
    // from the earlier boot.
    static ForceMeterController& Controller() { return *Game().ProposalService()->ForceMeterController(); }

    std::shared_ptr<ForceMeterRewardPackSettings> Pack(std::string_view json = ThreeSegments) {
        auto pack = Make<ForceMeterRewardPackSettings>();
        ReadJson(*pack, Json::Parse(json));
        // The pack is built by hand from text, so its load hook is called by hand too, once the
        // fields are filled.
        pack->OnLoaded();
        packs.push_back(pack);
        return pack;
    }

    /// The machine's scene, and a visit of the first row of `pack`.
    void Open(const std::shared_ptr<ForceMeterRewardPackSettings>& pack, const std::string& options = {}) {
        BootMenu(options);
        Screens().HideAll(true);
        Game().ProposalsLoader()->LoadScene(GameMode::Draw, GameMode::ForcemeterScene);
        // The visit is proposed only after the scene reports that it is initialized; the return of
        // `LoadScene` is not taken as proof of that.
        Run("until state Initialized");
        // A new counter for each visit. The callback captures its own shared pointer, so a late
        // call from an earlier visit would count on the old counter and not on this one.
        hidden = std::make_shared<int>(0);
        Controller().InstantPropose({[hidden = hidden] { ++*hidden; }}, pack.get(), 0, nullptr);
        Run("until screen ForceMeter\nwait 0.5");
        screen = Screens().LoadedScreen(ScreenType::ForceMeter).As<ForceMeterScreen>();
    }

    // A float holds whole numbers below 2^24 exactly, which is why the tests can compare sums such
    // as `before + 100` with `EXPECT_EQ`.
    float Coins() { return Balances().GetEarnedCurrency(CurrencyType::Simple); }
    bool IsOpen() { return Screens().IsScreenActive(ScreenType::ForceMeter); }

    /// Whether the object at the end of that path on the screen is shown.
    bool IsSeen(std::string_view path) {
        // Inactive parts are searched as well; otherwise a hidden part would be reported as
        // missing instead of as not shown.
        for (const Transform* part : screen->GetComponentsInChildren<Transform>(Inactive::Include)) {
            // The slash put before the path makes the match start at a whole object name. The
            // first match decides, so the path must be long enough to be unique on the screen.
            if (part->sceneObject->Path().ends_with(fmt::format("/{}", path)))
                return part->sceneObject->IsActiveInHierarchy();
        }
        // Throwing keeps a misspelt path from passing an `EXPECT_FALSE(IsSeen(...))`.
        throw std::invalid_argument(fmt::format("no \"{}\"", path));
    }

    // Holds the packs for the length of the test. In `Open(Pack())` the caller's pointer dies with
    // that statement, while the visit goes on with the raw pointer it was given.
    std::vector<std::shared_ptr<ForceMeterRewardPackSettings>> packs;
    // Set by `Open`, or by a test that starts its visit another way; `IsSeen` dereferences it, so
    // it must be set first.
    Ref<ForceMeterScreen> screen;
    std::shared_ptr<int> hidden = std::make_shared<int>(0);
};

TEST_F(ForceMeter, ItIsDueFromTheSixthLevelAndThenEveryNinthAndEveryLevelWithADeltaOfNothing) {
    BootMenu();
    // The count is of finished levels: 4 means that the fifth is next, and 5 that the sixth is,
    // the first on which a visit is due.
    SetFinishedLevels(4);
    EXPECT_FALSE(Controller().IsAvailable(GameMode::Draw));
    SetFinishedLevels(5);
    EXPECT_TRUE(Controller().IsAvailable(GameMode::Draw));
    Controller().MarkProposed(GameMode::Draw);
    // The check comes before the increment, so the visit is refused with 0 to 8 levels completed
    // since the last one and is due again after the ninth.
    for (int level = 0; level < 9; ++level) {
        EXPECT_FALSE(Controller().IsAvailable(GameMode::Draw)) << level;
        Controller().IncrementCompletedLevels(GameMode::Draw);
    }
    EXPECT_TRUE(Controller().IsAvailable(GameMode::Draw));

    Controller().MarkProposed(GameMode::Draw);
    // With a delta of zero the visit is due straight after `MarkProposed`, with no level completed
    // in between.
    Controller().SetUaLevelsDeltaCount(0);
    EXPECT_TRUE(Controller().IsAvailable(GameMode::Draw));
    // The finished count was last set to 5, which is below this minimum. Clearing the override
    // brings back the default, which 5 meets.
    Controller().SetUaMinLevel(6);
    EXPECT_FALSE(Controller().IsAvailable(GameMode::Draw));
    Controller().ClearUaMinLevelData();
    EXPECT_TRUE(Controller().IsAvailable(GameMode::Draw));
}

TEST_F(ForceMeter, ARowServesItsVisitAndLaterVisitsNeverOfferTheRowsSkinsNorOtherWeapons) {
    BootMenu();
    const auto pack = Pack();
    const RewardList first = pack->GetRewardPack(0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->RewardText(), "Simple_currency_100");
    EXPECT_EQ(first[2]->RewardText(), "shooter_skin_Viking");
    EXPECT_EQ(first[1]->receiveType, RewardDataReceiveType::Video);

    // From here the katana is no candidate, which leaves the shotgun as the only weapon of the
    // third common segment.
    pack->SetupWeaponType(WeaponType::BoltreachShotgun);
    // The pack has a single row, at index 0. Indices 1 and 5 lie past its end and -1 before it,
    // and all three deal the common segments.
    for (const int show : {1, 5, -1}) {
        const RewardList common = pack->GetRewardPack(show);
        ASSERT_EQ(common.size(), 3u) << show;
        EXPECT_EQ(common[0]->RewardText(), "Simple_currency_10");
        EXPECT_EQ(common[0]->receiveType, RewardDataReceiveType::Default);
        EXPECT_EQ(common[1]->RewardText(), "shooter_skin_Ninja") << "Viking is the row's";
        // The JSON of this candidate names no `receiveType`, yet it is dealt for a video, while
        // the first common segment stays `Default`.
        EXPECT_EQ(common[1]->receiveType, RewardDataReceiveType::Video);
        EXPECT_EQ(common[2]->RewardText(), "weapon_skin_ShotgunDefault") << "the katana is no shotgun";
    }

    // With every candidate owned, a segment pays its gems.
    Shops().ShooterSkins()->Open(ShooterSkinType::Ninja, "test");
    // The katana is already ruled out by the weapon type, so owning this one leaves the third
    // segment without a skin to offer.
    Shops().WeaponSkins()->Open(WeaponSkinType::ShotgunDefault, "test");
    const RewardList soldOut = pack->GetCommonShowRewardPack();
    // Ninja is owned now and Viking is withheld because the row offers it, so the segment falls
    // back to its premium entry of 5.
    EXPECT_EQ(soldOut[1]->RewardText(), "Premium_currency_5");
    EXPECT_EQ(soldOut[2]->RewardText(), "Premium_currency_9");
}

TEST_F(ForceMeter, ARowWithAnEmptySegmentTakesTheCommonSegmentAtItsPlaceAndNoFurther) {
    BootMenu();
    const auto pack = Pack(R"({
        "sequenceData": [{ "rewards": [
            { "shooterSkinRewards": [{ "skinType": "Viking", "weight": 10 }] },
            { "currencyRewards": [{ "value": 200, "weight": 10 }] },
            { "shooterSkinRewards": [{ "skinType": "Viking", "weight": 10 }] }
        ] }],
        "segmentData": [{ "currencyRewards": [{ "value": 10, "weight": 10 }] }, { "currencyRewards": [{ "value": 20, "weight": 10 }] }]
    })");
    // Owning Viking empties the first and third segments of the row, as neither has a currency to
    // fall back on.
    Shops().ShooterSkins()->Open(ShooterSkinType::Viking, "test");
    // Drops the events so far, so that the count below covers only this one request for a pack.
    Events();
    const RewardList rewards = pack->GetRewardPack(0);
    ASSERT_EQ(rewards.size(), 3u);
    // The first segment takes the common one at index 0, worth 10. The second has a reward of its
    // own and keeps its 200 instead of the common 20. The third finds no common segment at index 2
    // and stays null, so the list keeps its length but may hold an empty entry.
    EXPECT_EQ(rewards[0]->RewardText(), "Simple_currency_10");
    EXPECT_EQ(rewards[1]->RewardText(), "Simple_currency_200");
    EXPECT_FALSE(rewards[2]) << "the common segments end before the third";
    EXPECT_EQ(CountEvents({"Data must be full"}), 1);
}

TEST_F(ForceMeter, EachHitGrantsItsSegmentTheFirstForATapTheOthersForVideosAndTheLastClosesTheVisit) {
    Open(Pack());
    const float before = Coins();
    // Leaving by this button is offered only once the first hit has been made.
    EXPECT_FALSE(CanPress("NextButton"));
    Events();
    Run("press HitButton\nwait 3");
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(CountEvents({"\"grant\"", "\"ForceMeter:0:0\""}), 1) << "the first show's first segment";
    EXPECT_TRUE(CanPress("NextButton"));
    EXPECT_TRUE(Shows("HIT HARDER"));

    // The longer wait covers a watched video, about 5 s going by the cases of the next test, and
    // then the hammer's swing and the fill of the scale.
    Run("press HitButton\nwait 14");
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_TRUE(Shows("RING THE BELL"));
    EXPECT_FALSE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));

    Run("press HitButton\nwait 14\nuntil screen SpinReward\nwait 1");
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Viking));
    EXPECT_TRUE(IsOpen()) << "the visit waits for its outfit's popup";
    Run("press ApplyButton\nwait 2");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(*hidden, 1);
    // The last segment paid its outfit and no coins, so the sum stays at 100 + 200.
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(ForceMeter, AHitPaidForIsGrantedExactlyOnceWhereverTheGameIsKilledOrClosedBeforeItsSegmentIsReached) {
    // The tap pays for the first hit and a watched video for the second, each some time before the hammer has filled
    // the scale to its segment.
    struct Case {
        std::string name;
        std::string hits;
        // True ends the game with `Kill`; false leaves it to the following `BootMenu` to close the
        // running game.
        bool isKilled;
        // Coins gained over the whole visit, not by the last hit alone: 300 is 100 for the tap and
        // 200 for the video.
        float gained;
        // The claim of the last hit, made of the show and the segment counted from zero. The
        // quotes are part of the text, so `0:1` cannot match a longer number such as `0:10`.
        std::string claim;
    };
    const std::vector<Case> cases{
        {"killed 0.3 s after the tap", "press HitButton\nwait 0.3", true, 100, "\"ForceMeter:0:0\""},
        {"killed 0.4 s after the video", "press HitButton\nwait 3\npress HitButton\nwait 5.4", true, 300,
         "\"ForceMeter:0:1\""},
        {"closed 0.4 s after the video", "press HitButton\nwait 3\npress HitButton\nwait 5.4", false, 300,
         "\"ForceMeter:0:1\""},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(hit.name);
        // Two of the cases expect the same claim, so each starts from a new player; otherwise the
        // grants and balance of one would carry over into the next.
        BootNewPlayer("--pref sessions_count=3 --pref ua_ab_test_mechanic_LeagueProposeController=0");
        Open(Pack());
        const float before = Coins();
        Events();
        Run(hit.hits);
        // Proves that the script really stops before the grant. Without it a case could pass
        // although the reward had been paid in the ordinary way.
        const int grantedBefore = CountEvents({"\"grant\"", hit.claim});
        EXPECT_EQ(grantedBefore, 0) << "the segment is not reached yet";
        // A fatal assertion inside a helper returns only from that helper, so the wrapper is
        // needed to end the test here as well.
        if (hit.isKilled) ASSERT_NO_FATAL_FAILURE(Kill());
        BootMenu();
        EXPECT_EQ(Coins(), before + hit.gained);
        // A closed game may have granted it on its way out, and then the next start does not.
        if (hit.isKilled) EXPECT_EQ(CountEvents({"\"grant\"", hit.claim}), 1) << "granted by the next start";
        // A further start must find nothing left to pay.
        BootMenu();
        EXPECT_EQ(Coins(), before + hit.gained) << "and only once";
    }
}

TEST_F(ForceMeter, TheLampsLightStageByStageAndExplodeOnlyAfterTheLastFill) {
    Open(Pack());
    const auto machines = Scene::Get().FindAll<ForcemeterLevelObject>();
    ASSERT_EQ(machines.size(), 1u);
    // The component is picked by its position. If the order of the machine's components changes,
    // the cast gives null and the assertion below stops the test.
    const auto* lamps = dynamic_cast<const ForcemeterEffectsComponent*>(machines.front()->Components()[1].get());
    ASSERT_NE(lamps, nullptr);
    EXPECT_EQ(lamps->LampsCount(), 0);
    Run("press HitButton\nwait 3");
    // Each of the first two stages adds two lit lamps: 2 here and 4 after the next hit.
    EXPECT_EQ(lamps->LitLampsCount(), 2);
    Run("press HitButton\nwait 14");
    EXPECT_EQ(lamps->LitLampsCount(), 4);
    Run("press HitButton\nwait 12");
    // The two counts part here: all 8 lamps are still counted, but none of them is lit any more.
    EXPECT_EQ(lamps->LampsCount(), 8);
    EXPECT_EQ(lamps->LitLampsCount(), 0) << "the last fill blows every lamp";
}

TEST_F(ForceMeter, TheShooterSwingsTheMalletAtAHitAndThenStandsWithIt) {
    Open(Pack());
    // Reads the clip playing on track 0 at the moment of the call. A missing shooter or track
    // entry gives a word instead of a null dereference, so a failed check prints its cause.
    const auto clip = [] {
        const auto shooters = Scene::Get().FindAll<Shooter>();
        if (shooters.empty()) return std::string("no shooter");
        const Ref<TrackEntry> entry = shooters.front()->GetSkeletonAnimation()->GetAnimationState()->Current(0);
        return entry ? entry->Animation().name : std::string("nothing");
    };
    const ShooterAnimationSettings& animations = *IngameData::Settings().shooterAnimationSettings;
    std::set<std::string> swings;
    // The swings of stages 0 to 3 are all accepted, and names that repeat collapse in the set. The
    // test does not tie the first hit to one particular stage.
    for (int stage = 0; stage < 4; ++stage) swings.insert(animations.GetForcemeterAnimation(stage));
    Run("press HitButton\nwait 0.3");
    EXPECT_TRUE(swings.contains(clip())) << clip();
    // The first look, at 0.3 s, falls within the swing; this wait carries the second one past its
    // end, when the idle clip has taken over.
    Run("wait 3");
    EXPECT_EQ(clip(), animations.forcemeterIdleName);
}

TEST_F(ForceMeter, AfterTheFreeTapOnlyAWatchedVideoHitsAndTheVideoIconFollowsTheSegmentsReward) {
    const auto pack = Pack(R"({
        "sequenceData": [{ "rewards": [
            { "currencyRewards": [{ "value": 100, "weight": 10, "receiveType": "Video" }] },
            { "currencyRewards": [{ "value": 200, "weight": 10 }] },
            { "currencyRewards": [{ "value": 300, "weight": 10, "receiveType": "Video" }] }
        ] }]
    })");
    // With this option the videos do not count as watched, so a hit that depends on one must not
    // happen.
    Open(pack, "--ads skip");
    const auto iconShown = [&] { return IsSeen("HitButton/Body/Row/Icon"); };
    EXPECT_TRUE(iconShown()) << "the first segment's reward is for a video";
    const float before = Coins();
    // The first hit is free although its reward is marked for a video: its 100 coins arrive even
    // with videos failing.
    Run("press HitButton\nwait 3");
    // The second segment's reward is not marked for a video, so the icon goes, yet the presses
    // below still need a watched video to hit.
    EXPECT_FALSE(iconShown());
    Run("press HitButton\nwait 12\npress HitButton\nwait 12");
    EXPECT_EQ(Coins(), before + 100) << "a video that fails hits nothing";
    // The index counts from zero: one hit was made, and the two failed presses did not move it on
    // to 2.
    EXPECT_EQ(screen->ActualStageIndex(), 1);
}

TEST_F(ForceMeter, NextAfterAHitGrantsNothingMoreAndEndsTheVisitOnce) {
    Open(Pack());
    const float before = Coins();
    Run("press HitButton\nwait 3\nevents\npress NextButton\nwait 2");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(*hidden, 1);
    EXPECT_EQ(Coins(), before + 100);
    // One single event must hold all three texts, so this counts closings of the visit and not
    // other analytics.
    EXPECT_EQ(CountEvents({"analytics", "forcemeter_", "close"}), 1);
}

TEST_F(ForceMeter, AVisitWithoutRewardsStillHitsThenClosesGrantingNothing) {
    // The row is empty and the JSON has no common segments to stand in for it, so the visit has
    // nothing to deal.
    Open(Pack(R"({ "sequenceData": [{ "rewards": [] }] })"));
    const float before = Coins();
    // No other button is pressed: the visit has to close by itself after this one hit.
    Run("press HitButton\nwait 4");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Coins(), before);
}

TEST_F(ForceMeter, TheHitButtonSpeaksTheNewLanguage) {
    Open(Pack());
    Run("press HitButton\nwait 3");
    // The language changes while the screen is open, so the label must be translated again in
    // place. After the first hit it reads "HIT HARDER" in English.
    Localization::SetCurrentLanguage("German");
    Run("wait 0.2");
    EXPECT_TRUE(Shows("FESTER"));
}

// The handlers below are plain functions and cannot capture a test's locals, so they record here.
// The vectors outlive a test, hence they are cleared before the handlers are added.
std::vector<int> reached;
std::vector<int> finished;
void Reached(int stage) {
    reached.push_back(stage);
}
void Finished(int stage) {
    finished.push_back(stage);
}

TEST_F(ForceMeter, ForAForceMeterRewardOneTapFillsEverySegmentAndOnePopupGrantsThemAll) {
    BootMenu();
    const auto pack = Pack();
    const float before = Coins();
    reached.clear();
    finished.clear();
    ForcemeterAnimationComponent::OnShouldApplyReward.Add(&Reached);
    ForcemeterAnimationComponent::OnProgressFinishFill.Add(&Finished);
    const auto ended = std::make_shared<int>(0);
    {
        // Its segments are the reward's that brought the visit, named under it after the transition.
        const Journal::Claim claim("season:2:Free:4");
        // The claim's scope ends right after this call, before the screen is up. The grant checked
        // below still carries its name, so the visit must take the claim over during the call.
        Game().ProposalsLoader()->ForcemeterRewardDataShow(GameMode::Draw, pack.get(), {[ended] { ++*ended; }});
    }
    Events();
    Run("until screen ForceMeter\nwait 0.5");
    // This visit does not come through `Open`, so the field that `IsSeen` reads is set here.
    screen = Screens().LoadedScreen(ScreenType::ForceMeter).As<ForceMeterScreen>();
    EXPECT_FALSE(IsSeen("HitButton/Body/Row/Icon"));
    Run("press HitButton\nwait 6\nuntil screen SpinReward\nwait 1");
    EXPECT_FALSE(CanPress("NextButton"));
    // The single tap passes through all three segments in order, while the end of filling is
    // reported once, for the last of them.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(finished, (std::vector<int>{2}));
    // A reward's visit deals the common segments.
    EXPECT_EQ(Coins(), before + 10);
    // The last text has no closing quote because the rest of the visit's own claim follows the
    // colon.
    EXPECT_EQ(CountEvents({"\"grant\"", "\"Simple\"", "\"season:2:Free:4>ForceMeter:"}), 1);
    EXPECT_TRUE(Shops().ShooterSkins()->IsBought(ShooterSkinType::Ninja));
    // No weapon type was set up in this test, so either weapon may be drawn; unequal answers mean
    // that exactly one of them was granted.
    EXPECT_NE(Shops().WeaponSkins()->IsBought(WeaponSkinType::KatanaDefault),
              Shops().WeaponSkins()->IsBought(WeaponSkinType::ShotgunDefault));
    EXPECT_EQ(*ended, 0);
    Run("press ApplyButton\nwait 2");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(*ended, 1) << "the visit's end goes to the caller as it begins to hide";
}

TEST_F(ForceMeter, AFemaleOutfitHearsTheFemaleVoice) {
    for (const ShooterSkinType outfit : {ShooterSkinType::Lara, ShooterSkinType::Archer}) {
        Open(Pack());
        // The outfit changes after the visit has opened and before the hit, so the voice has to
        // follow the skin worn at the hit.
        Player().SetCurrentSkin(outfit);
        Run("events\npress HitButton\nwait 1");
        const bool isFemale = outfit == ShooterSkinType::Lara;
        // A multiset keeps repeats, so a voice played twice would fail the count as surely as a
        // missing one.
        std::multiset<std::string> sounds;
        for (const Json& event : Events()) {
            if (event.At("kind").AsString() == "sound") sounds.insert(event.At("name").AsString());
        }
        EXPECT_EQ(sounds.count("muscle_PB_01_female"), isFemale ? 1u : 0u) << EnumName(outfit);
        EXPECT_EQ(sounds.count("muscle_PB_01_male"), isFemale ? 0u : 1u) << EnumName(outfit);
    }
}

TEST_F(ForceMeter, RewardsShowTheMachinesIconsAndAForceMeterRewardOpensOnlyForItsHelper) {
    BootMenu();
    const auto coins = Make<CurrencyReward>();
    coins->currencyType = CurrencyType::Premium;
    const auto outfit = Make<ShooterSkinReward>();
    outfit->skinType = ShooterSkinType::Viking;
    const auto weapon = Make<WeaponSkinReward>();
    weapon->skinType = WeaponSkinType::KatanaDefault;
    EXPECT_EQ(coins->GetForcemeterRewardSprite(),
              IngameData::Settings().forceMeterRewardPackSettings->FindCurrencyRewardSprite(CurrencyType::Premium));
    // Two missing sprites would compare equal above, so the sprite is also checked to exist.
    EXPECT_TRUE(coins->GetForcemeterRewardSprite());
    EXPECT_EQ(outfit->GetForcemeterRewardSprite(),
              IngameData::Settings().shooterSkinsSettings->GetUiOutlineSprite(ShooterSkinType::Viking));
    EXPECT_EQ(weapon->GetForcemeterRewardSprite(),
              IngameData::Settings().weaponSkinSettings->GetUiOutlineSprite(WeaponSkinType::KatanaDefault));

    // The helper gets a raw pointer, and the temporary from `Pack()` is gone after this line; the
    // fixture's `packs` keeps the settings alive.
    const auto helper = Make<ForcemeterRewardApplyHelper>(Pack().get());
    const auto claimed = std::make_shared<int>(0);
    helper->ApplyReward(coins, {[claimed] { ++*claimed; }});
    Run("wait 2");
    EXPECT_FALSE(IsOpen());
    helper->ApplyReward(Make<ForcemeterReward>(), {[claimed] { ++*claimed; }});
    Run("until screen ForceMeter");
    // Neither call has run its callback by now: the coins opened no visit, and the visit just
    // opened has not ended.
    EXPECT_EQ(*claimed, 0);
}

TEST_F(ForceMeter, ItsTitleAndHintLieBetweenTheBalancesAndTheMachineOnEveryShape) {
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        // The size is an option of the boot, so each shape needs a game and a visit of its own.
        Open(Pack(), "--size " + std::string(shape));
        const Transform& root = *screen->transform;
        const Layout::Named bars = Layout::HudBars(*root.Find("Hud"));
        // Without this guard an empty list of bars would make the overlap check pass with nothing
        // compared.
        ASSERT_GE(bars.size(), 2u);
        // The order matters: the hint is read again below as `parts[1]`.
        const Layout::Named parts = {{"title", Layout::OnScreen(root, "Top/Ribbon")},
                                     {"hint", Layout::OnScreen(root, "Top/Hint")},
                                     {"hit", Layout::OnScreen(root, "Lower/HitRoot/HitButton")},
                                     {"next", Layout::OnScreen(root, "Lower/NextButton")}};
        EXPECT_THAT(Layout::Overlaps(bars, parts), testing::IsEmpty());
        EXPECT_THAT(Layout::Overlaps(parts), testing::IsEmpty());

        // The top of the bell, as the machine stands at rest.
        SkeletonAnimation& machine = *Scene::Get().FindAll<ForcemeterLevelObject>().at(0)->GetSkeletonAnimation();
        const Bone* bell = machine.FindBone("bell");
        const Attachment* art = machine.GetSkeleton()->FindSlot("bell")->GetAttachment();
        ASSERT_TRUE(bell && art && art->art);
        // The bone's position plus the upper edge of its art, in the skeleton's own units.
        // `UnitSize` scales it to the machine's space, the machine's transform takes it to the
        // world, and the camera takes it to screen pixels.
        const Vector2 top = bell->WorldPosition() + Vector2(0, art->art->Box().YMax());
        const float bellTop =
            Camera::Main()
                ->WorldToScreenPoint(machine.GetTransform().TransformPoint(Vector3(top * machine.UnitSize(), 0)))
                .y;
        // Screen pixels count upwards and `y` is the lower edge of the hint, so the hint must
        // begin at or above the top of the bell.
        EXPECT_GE(parts[1].second.y, bellTop) << "the hint is clear of the bell";
    }
}

}  // namespace
}  // namespace Inkvale
