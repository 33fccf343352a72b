#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "events/EventLookups.h"
#include "events/league/BotController.h"
#include "events/league/LeagueIntermediateRewardController.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "events/league/ui/UiLeagueBasePropose.h"
#include "events/league/ui/UiLeagueEndScreen.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"
#include "events/league/ui/UiLeagueLeaderBoardElementScrollLocker.h"
#include "events/league/ui/UiLeagueLeaderBoardScreen.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/widgets/UserInputField.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

/// A league that started at launch, past its name screen.
class LeagueScreensTest : public MenuFixture {
protected:
    void BootLeague(const std::string& options = {}) {
        Boot("--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false " +
             options);
        Run("wait 4");
        if (Screens().IsScreenActive(ScreenType::LeagueApply)) Run("press ApplyButton\nuntil screen LeagueLeaderBoard");
    }
    static LeagueLeaderBoard& Board() { return *League().LeaderBoard(); }
    UiLeagueLeaderBoardScreen& OpenBoard() {
        if (!Screens().IsScreenActive(ScreenType::LeagueLeaderBoard)) {
            League().ProposeLeaderBoard();
            Run("until screen LeagueLeaderBoard");
        }
        Run("wait 1");
        return *Screens().LoadedScreen<UiLeagueLeaderBoardScreen>(ScreenType::LeagueLeaderBoard);
    }
    /// The info's panel, opened from the board in that language.
    const Transform& OpenInfo(const std::string& language) {
        BootLeague("--pref language=" + language);
        OpenBoard();
        Run("press InfoButton\nuntil screen LeagueInfo\nwait 1");
        const Ref<AnimatorScreen> info = Screens().LoadedScreen<AnimatorScreen>(ScreenType::LeagueInfo);
        if (!info) throw std::runtime_error("no league info");
        return *info->transform->Find("Panel");
    }
    static std::vector<const UiLeagueLeaderBoardElement*> PlayerRows(const UiLeagueLeaderBoardScreen& board) {
        std::vector<const UiLeagueLeaderBoardElement*> rows;
        for (const auto& row : board.Elements()) {
            if (row && row->CurrentOwnerType() == LeaderBordItemType::Player) rows.push_back(row.Get());
        }
        return rows;
    }
};

TEST_F(LeagueScreensTest, TheNameScreenStoresTheSubmittedNameTrimmedAndOpensTheBoardOnlyWithAName) {
    Boot("--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
    Run("until screen LeagueApply\nwait 1");
    const auto field =
        Screens().LoadedScreen(ScreenType::LeagueApply)->GetComponentInChildren<UserInputField>(Inactive::Include);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(CanPress("ApplyButton")) << "the name the game gave is stored";
    struct Case {
        const char* typed;
        const char* stored;
        bool canOpen;
        bool isRefused;
    };
    for (const Case& c : {Case{"  Quiverlily ", "Quiverlily", true, false}, Case{"   ", "", false, false},
                          Case{"", "", false, true}, Case{"Wren", "Wren", true, false}}) {
        SCOPED_TRACE(c.typed);
        field->SetSubmitText(c.typed);
        Run("wait 0.1");
        EXPECT_EQ(Board().PlayerData().NickName(), c.stored);
        EXPECT_EQ(CanPress("ApplyButton"), c.canOpen);
        EXPECT_EQ(CanPress("OpenButtonDisabled"), !c.canOpen);
        EXPECT_EQ(Shows("Field couldn't be empty!"), c.isRefused);
    }
    Run("press ApplyButton\nuntil screen LeagueLeaderBoard");
    EXPECT_TRUE(Shows("Wren"));
}

TEST_F(LeagueScreensTest, ANameTypedWhileJoinIsGreyIsTakenAndJoinedByTheFirstPressOnIt) {
    Boot("--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
    Run("until screen LeagueApply\nwait 1");
    Screens().LoadedScreen(ScreenType::LeagueApply)->GetComponentInChildren<UserInputField>()->SetSubmitText(" ");
    Run("wait 0.1");
    ASSERT_TRUE(CanPress("OpenButtonDisabled")) << "no name is stored";
    // Leaving the field for the grey button submits the name, which puts the open button in its place under the
    // finger: that one takes the press.
    Run("press NicknameField\nkey End\nkey Backspace\ntype \"Wren\"\npress OpenButtonDisabled\n"
        "until screen LeagueLeaderBoard");
    EXPECT_EQ(Board().PlayerData().NickName(), "Wren");
    EXPECT_TRUE(Shows("Wren"));
}

TEST_F(LeagueScreensTest, APlayerWhoTakesARivalsNameAndSkullsKeepsOneOwnRow) {
    BootLeague();
    const auto& bots = Board().BotController().Bots();
    for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->SetSkullsCount(static_cast<float>(100 + i));
    // The rival at 50 and the player share a name and a score: the rival ranks first of the two.
    bots[10]->SetSkullsCount(50);
    bots[11]->SetSkullsCount(40);
    Board().PlayerData().SetNickName(bots[10]->NickName());
    Balances().AddCurrency(CurrencyType::Skulls, 50);
    UiLeagueLeaderBoardScreen& board = OpenBoard();
    board.RefreshLeaderBoard(false);
    ASSERT_EQ(PlayerRows(board).size(), 1u);
    EXPECT_EQ(PlayerRows(board)[0]->Number(), 20);

    // The rival below overtakes both: the row that showed the player now shows the twin with the same number, name
    // and skulls, and must become a rival's row again.
    bots[11]->SetSkullsCount(60);
    Board().UpdateLeaderList();
    board.RefreshLeaderBoard(false);
    const auto rows = PlayerRows(board);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Number(), 21);
    EXPECT_EQ(Board().CurrentPlayerPosition(), 20);
    ASSERT_NE(board.ScrollLocker(), nullptr);
}

TEST_F(LeagueScreensTest, ABoardWithoutRivalsOpensAndTheMenuShowsNoPlace) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
    CustomPreferenceStore::SetObjectValue(PrefsKeys::Proposal::League::LeagueBotsKey, std::vector<std::string>{});
    BootLeague();
    ASSERT_TRUE(Board().Items().empty());
    EXPECT_EQ(Board().CurrentPlayerPosition(), LeagueLeaderBoard::NoPosition);
    const UiLeagueBasePropose* widget =
        Screens().LoadedScreen(ScreenType::MainMenu)->GetComponentInChildren<UiLeagueBasePropose>();
    ASSERT_NE(widget, nullptr);
    const auto* place = widget->transform->Find("Card/Body/Place/Label")->GetComponent<UiText>().Get();
    EXPECT_EQ(place->Text(), "");

    const int previous = Board().PreviousLeaderBoardPosition();
    UiLeagueLeaderBoardScreen& board = OpenBoard();
    Run("wait 2");
    EXPECT_TRUE(board.Elements().empty());
    EXPECT_EQ(board.ScrollLocker(), nullptr);
    EXPECT_EQ(Board().PreviousLeaderBoardPosition(), previous);
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
}

TEST_F(LeagueScreensTest, EveryOpeningRemembersThePlaceAndOnlyTheFirstScrollsTheBoard) {
    BootLeague();
    Run("wait 3");
    EXPECT_TRUE(Board().PlayerData().WasPlayerElementAnimatedOnStart());
    EXPECT_EQ(Board().PreviousLeaderBoardPosition(), 20);
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
    Events();
    Balances().AddCurrency(CurrencyType::Skulls, 500);
    UiLeagueLeaderBoardScreen& board = OpenBoard();
    Run("wait 4");
    EXPECT_EQ(CountEvents({"grand_prize"}), 0);
    EXPECT_EQ(Board().PreviousLeaderBoardPosition(), 0);
    EXPECT_FLOAT_EQ(Board().SkullsCountOnPreviousLeaderboardShow(), 500);
    ASSERT_EQ(PlayerRows(board).size(), 1u);
    EXPECT_EQ(PlayerRows(board)[0]->Number(), 1);
    EXPECT_FLOAT_EQ(PlayerRows(board)[0]->SkullsCount(), 500);
}

TEST_F(LeagueScreensTest, ClosingTheBoardGivesItsRowsBackAndTheNextOpeningTakesTheSameOnes) {
    BootLeague();
    const auto rows = [&](const UiLeagueLeaderBoardScreen& board, bool withPinnedCopy) {
        std::set<SceneObject*> all;
        for (const auto& row : board.Elements()) all.insert(row->sceneObject);
        if (withPinnedCopy && board.ScrollLocker() && board.ScrollLocker()->LockedElement())
            all.insert(board.ScrollLocker()->LockedElement()->sceneObject);
        return all;
    };
    const UiLeagueLeaderBoardScreen& first = OpenBoard();
    const std::size_t count = first.Elements().size();
    const std::set<SceneObject*> before = rows(first, true);
    ASSERT_GT(count, 10u);
    std::vector<Ref<SceneObject>> held(before.begin(), before.end());

    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 1");
    for (const Ref<SceneObject>& row : held) {
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->IsActiveSelf());
    }
    // Whether the player's row is pinned at either opening depends on where the board has scrolled by then.
    const std::set<SceneObject*> after = rows(OpenBoard(), false);
    EXPECT_EQ(after.size(), count);
    EXPECT_TRUE(std::ranges::includes(before, after));
}

TEST_F(LeagueScreensTest, AnEndScreenWithoutPlaceRecordsShowsItsRowsWithoutRewards) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
    Balances().AddCurrency(CurrencyType::Skulls, 10);
    Screens().ShowScreen(ScreenType::LeagueEnd, nullptr, nullptr, [](AnimatorView* view) {
        dynamic_cast<UiLeagueEndScreen&>(*view).FillLeaderBord(std::nullopt);
    });
    Run("until screen LeagueEnd\nwait 3");
    const auto& end = *Screens().LoadedScreen<UiLeagueEndScreen>(ScreenType::LeagueEnd);
    ASSERT_EQ(end.Elements().size(), 3u);  // the player leads with 10
    for (const auto& row : end.Elements()) EXPECT_EQ(row->ShownRewardsCount(), 0);
    EXPECT_TRUE(Shows("GREAT JOB!"));
    Run("press NextButton\nuntil screen MainMenu");
}

TEST_F(LeagueScreensTest, TheSkullsShowHoldsTheMenuStepUntilThePointsAreApplied) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 2");
    UiLeagueBasePropose& widget =
        *Screens().LoadedScreen(ScreenType::MainMenu)->GetComponentInChildren<UiLeagueBasePropose>();
    struct Listener : Object {
    } listener;
    int completions = 0;
    widget.OnCompleteSequenceElement.Add(&listener, [&] { ++completions; });

    // The show can no longer play when the menu hands the announcer over: the step must not wait for ever.
    League().SetSkullsCountCollectOnLastLevel(4);
    widget.StartSequenceElementExecution(nullptr);
    EXPECT_EQ(completions, 0);
    League().ResetSkullsCountCollectOnLastLevel();
    widget.InitializeAnnouncer();
    EXPECT_EQ(completions, 1);

    // A show that plays applies the points, and only then lets the menu go on.
    Balances().AddCurrency(CurrencyType::Skulls, 12);
    EXPECT_FLOAT_EQ(League().IntermediateRewardController()->ReceivedLeaguePoints(), 12);
    widget.StartSequenceElementExecution(nullptr);
    Events();
    widget.InitializeAnnouncer();
    EXPECT_EQ(completions, 1);
    Run("wait 4");
    EXPECT_EQ(completions, 2);
    // The cup's bounce clip flared it, once.
    EXPECT_EQ(CountEvents({"FxGUIMenuCupShine"}), 1);
    EXPECT_FLOAT_EQ(League().IntermediateRewardController()->LeaguePointsCount(), 12);
    EXPECT_FLOAT_EQ(League().SkullsCountCollectOnLastLevel(), 0);
    EXPECT_TRUE(CanPress("PlayButton"));
    widget.OnCompleteSequenceElement.RemoveAll(&listener);
}

/// Where in the journal a screen was shown, or -1.
int ShownAt(const Json::Array& events, std::string_view screen) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Json& event = events[i];
        if (event.At("kind") == Json("screen") && event.At("name") == Json(screen) && event.At("data") == Json("show"))
            return static_cast<int>(i);
    }
    return -1;
}

TEST_F(LeagueScreensTest, AWonLevelThatLiftsThePlayerToANewBestPlaceReopensTheBoardOnceTheSkullsHaveFlown) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 2");
    ASSERT_EQ(Board().CurrentPlayerPosition(), 20);
    Events();

    // The level's kills lift the player from the last place past the marked ones: the menu comes first, with the
    // skulls flying into its entry, and the board after it.
    Run("advance 1");
    Json::Array events = Events();
    const int menu = ShownAt(events, "MainMenu");
    const int board = ShownAt(events, "LeagueLeaderBoard");
    ASSERT_GE(menu, 0);
    ASSERT_GT(board, menu);
    EXPECT_LT(Board().CurrentPlayerPosition(), 20);
    EXPECT_FALSE(League().NeedAnyPropose());
    Run("until screen MainMenu\nwait 2");

    // Rivals far ahead: the next won level brings skulls but no better place, and the board stays shut.
    for (const auto& rival : Board().BotController().Bots()) rival->SetSkullsCount(10000);
    Board().UpdateLeaderList();
    const float skulls = Balances().GetEarnedCurrency(CurrencyType::Skulls);
    Run("advance 1");
    events = Events();
    EXPECT_GT(Balances().GetEarnedCurrency(CurrencyType::Skulls), skulls);
    EXPECT_GE(ShownAt(events, "MainMenu"), 0);
    EXPECT_EQ(ShownAt(events, "LeagueLeaderBoard"), -1);
    EXPECT_FALSE(League().NeedAnyPropose());
}

TEST_F(LeagueScreensTest, AnOwnRowPinnedToEitherEdgeIsWholeShadedTowardsTheListAndShowsBothLinesOfALongName) {
    for (const bool isLeading : {false, true}) {
        SCOPED_TRACE(isLeading ? "first, pinned to the top" : "last, pinned to the bottom");
        BootLeague();
        Board().PlayerData().SetNickName("Hildegard-Kämmer");
        if (isLeading) Balances().AddCurrency(CurrencyType::Skulls, 500);
        UiLeagueLeaderBoardScreen& board = OpenBoard();
        Run("wait 4");
        board.RefreshLeaderBoard(false);
        ASSERT_NE(board.ScrollLocker(), nullptr);
        // The view at the other end of the board from the player's row.
        RectTransform& content = *board.transform->Find("List/Viewport/Content")->GetComponent<RectTransform>();
        const RectTransform& view = *board.transform->Find("List/Viewport")->GetComponent<RectTransform>();
        content.SetAnchoredPosition({0, isLeading ? content.Height() - view.Height() : 0});
        board.ScrollLocker()->RefreshLocking();
        const UiLeagueLeaderBoardElement* pinned = board.ScrollLocker()->LockedElement();
        ASSERT_NE(pinned, nullptr);
        const Rect name = Layout::WorldRect(*pinned->transform, "Name");
        const Rect shade = Layout::WorldRect(*pinned->transform, "Mask");
        const Rect row = pinned->Rect().WorldRect();
        ASSERT_GT(shade.height, 0.0f);
        // Whole, at the edge, in the column of the rows, where the row it copies would stand.
        const Rect viewport = view.WorldRect();
        EXPECT_TRUE(Layout::Inside(row, viewport));
        EXPECT_NEAR(isLeading ? row.YMax() : row.y, isLeading ? viewport.YMax() : viewport.y, 0.5f);
        const Rect listed = board.Elements().back()->Rect().WorldRect();
        EXPECT_NEAR(row.x, listed.x, 0.5f);
        EXPECT_NEAR(row.width, listed.width, 0.5f);
        // Its shade lies against the side that faces the list, inside the view, and leaves the name's two lines be.
        EXPECT_NEAR(isLeading ? shade.YMax() : shade.y, isLeading ? row.y : row.YMax(), 0.5f);
        EXPECT_TRUE(Layout::Inside(shade, viewport));
        EXPECT_TRUE(Layout::Apart(shade, name));
        // Darkest at the row: its picture fades from the end that touches the row.
        const Ref<Transform> mask = pinned->transform->Find("Mask");
        const Vector3 opaqueEnd = mask->TransformPoint({0, mask->GetComponent<RectTransform>()->Height() / 2, 0});
        EXPECT_LT(std::abs(opaqueEnd.y - (isLeading ? row.y : row.YMax())), shade.height / 2);
    }
}

TEST_F(LeagueScreensTest, ABoardReplacedWhileTheOwnRowTravelsListsEveryRowInItsColumnAtTheNextOpening) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
    // Skulls that lift the player from the last place to the first: at the next opening the row travels the board.
    Balances().AddCurrency(CurrencyType::Skulls, 50);
    League().ProposeLeaderBoard();
    const LeagueVisualSettings& visuals = *League().VisualSettings();
    Run("until screen LeagueLeaderBoard\nwait " + std::to_string(visuals.startElementsMoveDelay + 0.05f));
    // The league proposes its board again, as after a won level, and the open one goes at once.
    League().ProposeLeaderBoard();
    Run("wait 1\nuntil screen LeagueLeaderBoard\nwait 3");

    // The rows came back from their pool for the new opening, the travelling one among them.
    UiLeagueLeaderBoardScreen& board =
        *Screens().LoadedScreen<UiLeagueLeaderBoardScreen>(ScreenType::LeagueLeaderBoard);
    ASSERT_GE(board.Elements().size(), 2u);
    const Rect first = board.Elements().front()->Rect().WorldRect();
    std::vector<Rect> listed;
    for (const auto& row : board.Elements()) {
        SCOPED_TRACE(row->Number());
        EXPECT_FALSE(row->GetLayoutElement()->ignoreLayout);
        const Rect rect = row->Rect().WorldRect();
        EXPECT_NEAR(rect.x, first.x, 0.5f);
        for (const Rect& other : listed) EXPECT_TRUE(Layout::Apart(rect, other));
        listed.push_back(rect);
    }
}

TEST_F(LeagueScreensTest, TheFirstOpeningsFlashesStayOnTheEntriesTheyPulse) {
    BootLeague();
    const Ref<UiLeagueLeaderBoardScreen> board =
        Screens().LoadedScreen<UiLeagueLeaderBoardScreen>(ScreenType::LeagueLeaderBoard);
    ASSERT_TRUE(board);
    const LeagueVisualSettings& visuals = *League().VisualSettings();
    const auto isFlash = [&](std::string_view name) {
        return std::ranges::any_of(visuals.startElementData,
                                   [&](const auto& entry) { return entry.onStartFxKey == name; });
    };
    // Where each flash began and where its particles went, over the scroll down the board and the pulse at its end.
    struct Flash {
        Vector2 origin;
        Rect reach;
    };
    std::map<const Transform*, Flash> flashes;
    for (int frame = 0; frame < 100; ++frame) {
        Run("wait 0.05");
        for (ParticleSystem* system : board->transform->GetComponentsInChildren<ParticleSystem>()) {
            const Transform* effect = system->transform;
            while (effect && !isFlash(effect->Name())) effect = effect->Parent();
            if (!effect) continue;
            for (const Particle& particle : system->Particles()) {
                const Vector2 at = system->settings.space == ParticleSpace::Local
                                       ? Vector2(system->transform->TransformPoint(Vector3(particle.position, 0)))
                                       : particle.position;
                auto [place, isNew] = flashes.try_emplace(effect, Flash{effect->Position(), Rect::FromCenter(at, {})});
                Rect& reach = place->second.reach;
                reach = Rect::FromMinMax(glm::min(reach.Min(), at), glm::max(reach.Max(), at));
            }
        }
    }
    ASSERT_EQ(flashes.size(), visuals.startElementData.size()) << "one for each group of entries that pulses";
    const auto rects = board->GetOrderedContentRects();
    for (const auto& [effect, flash] : flashes) {
        SCOPED_TRACE(effect->Name());
        // The entry it was played on, the first of its group.
        const auto on = std::ranges::find_if(
            rects, [&](const RectTransform* rect) { return rect->WorldRect().Contains(flash.origin); });
        ASSERT_NE(on, rects.end());
        EXPECT_TRUE(Layout::Inside(flash.reach, (*on)->WorldRect()));
    }
}

TEST_F(LeagueScreensTest, TheNameScreensInfoButtonLeavesTheRibbonAndTheCupClear) {
    Boot("--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
    Run("until screen LeagueApply\nwait 1");
    const Ref<AnimatorScreen> apply = Screens().LoadedScreen<AnimatorScreen>(ScreenType::LeagueApply);
    ASSERT_TRUE(apply);
    const Transform& panel = *apply->transform->Find("Panel");
    const Rect info = Layout::WorldRect(panel, "InfoButton");
    EXPECT_TRUE(Layout::Apart(info, Layout::DrawnBounds(panel, "Ribbon")));
    EXPECT_TRUE(Layout::Apart(info, Layout::DrawnBounds(panel, "Cup/Picture")));
    EXPECT_TRUE(Layout::Inside(info, Layout::WorldRect(panel)));
    EXPECT_TRUE(CanPress("InfoButton"));
}

TEST_F(LeagueScreensTest, TheCupsShineStandsBehindTheCupOnTheBoardAndInTheInfo) {
    // The info lights the player's league: its cup and its name stand in front of the shine.
    const Transform& panel = OpenInfo("English");
    const Transform& entry = *panel.Find("Leagues/Wooden");
    const auto infoShine = Layout::EffectSystems(entry, "FxGUILeagueShineIdle");
    ASSERT_FALSE(infoShine.empty());
    for (const Transform* system : infoShine) {
        EXPECT_TRUE(Layout::DrawnBehind(*system, *entry.Find("Cup")));
        EXPECT_TRUE(Layout::DrawnBehind(*system, *entry.Find("Label")));
    }
    // The board stays open under the info, its cup in front of its own shine.
    const Ref<UiLeagueLeaderBoardScreen> board =
        Screens().LoadedScreen<UiLeagueLeaderBoardScreen>(ScreenType::LeagueLeaderBoard);
    ASSERT_TRUE(board);
    const auto boardShine = Layout::EffectSystems(*board->transform, "FxGUILeagueShineIdle");
    ASSERT_FALSE(boardShine.empty());
    for (const Transform* system : boardShine)
        EXPECT_TRUE(Layout::DrawnBehind(*system, *board->transform->Find("Top/Cups/Wooden")));
}

TEST_F(LeagueScreensTest, TheInfoKeepsEveryCupAndNameClearOfTheRulesInEachLanguage) {
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        const Transform& panel = OpenInfo(language);
        const Rect room = Layout::WorldRect(panel);
        // Texts that touch read as one: each keeps a hundredth of the panel's height from the next.
        const float gap = room.height / 100;
        const Rect rules = Layout::DrawnBounds<UiText>(panel, "Rules");
        EXPECT_TRUE(Layout::Inside(rules, room));
        for (const std::string league : {"Wooden", "Bronze", "Silver", "Gold"}) {
            SCOPED_TRACE(league);
            const Rect name = Layout::DrawnBounds<UiText>(panel, "Leagues/" + league + "/Label");
            const Rect cup = Layout::DrawnBounds(panel, "Leagues/" + league + "/Cup");
            EXPECT_TRUE(Layout::Apart(name, rules, -gap));
            EXPECT_TRUE(Layout::Apart(cup, rules, -gap));
            EXPECT_TRUE(Layout::Apart(name, cup));
            EXPECT_TRUE(Layout::Inside(name, room));
        }
    }
}

/// How far a text stands out from the panel it is drawn on, in the picture: the contrast ratio of relative
/// luminances between the ground (the lighter tenth of the pixels in the box of its glyphs) and the text (the darker
/// tenth). Large text reads from 3 on.
float TextContrast(const Pixels& frame, const Rect& onScreen) {
    std::vector<float> luminances;
    for (int y = frame.height - int(onScreen.YMax()); y < frame.height - int(onScreen.y); ++y) {
        for (int x = int(onScreen.x); x < int(onScreen.XMax()); ++x) {
            const Vector3 srgb = Vector3(Vector4(frame.At(x, y))) / 255.f;
            const Vector3 linear = glm::mix(srgb / 12.92f, glm::pow((srgb + 0.055f) / 1.055f, Vector3(2.4f)),
                                            glm::step(Vector3(0.04045f), srgb));
            luminances.push_back(glm::dot(linear, Vector3(0.2126f, 0.7152f, 0.0722f)));
        }
    }
    if (luminances.size() < 100) return 0;
    std::ranges::sort(luminances);
    const float text = luminances[luminances.size() / 10], ground = luminances[luminances.size() * 9 / 10];
    return (ground + 0.05f) / (text + 0.05f);
}

TEST_F(LeagueScreensTest, TheInfoKeepsTheCurrentLeaguesLitNameReadableOnItsPanel) {
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        const Transform& panel = OpenInfo(language);
        const std::filesystem::path file = saves.Path() / "info.png";
        Run("shot " + file.string());
        const Pixels frame = Pixels::LoadPng(file);
        // The player is in the wooden league: its name is lit, the others are dimmed, and all of them read.
        for (const std::string league : {"Wooden", "Bronze", "Silver", "Gold"}) {
            SCOPED_TRACE(league);
            const Transform& label = *panel.Find("Leagues/" + league + "/Label");
            const Rect glyphs =
                Layout::OnScreen(label, Layout::DrawnBounds<UiText>(panel, "Leagues/" + league + "/Label"));
            EXPECT_GE(TextContrast(frame, glyphs), 3.0f);
        }
    }
}

TEST_F(LeagueScreensTest, AFreshBoardsSkullBarShowsNoNumbersAndItsStageStandsNamedBesideTheTime) {
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        BootLeague("--size " + std::string(shape));
        const UiLeagueLeaderBoardScreen& board = OpenBoard();
        const ILeagueIntermediateRewardController& ladder = *League().IntermediateRewardController();
        ASSERT_EQ(ladder.CurrentStageIndex(), 0);
        ASSERT_EQ(ladder.LeaguePointsCount(), 0.0f);
        ASSERT_EQ(ladder.LastStageIndex(), 1);
        const Transform& top = *board.transform->Find("Top");

        // With no skulls yet, nothing on the bar may read as a count of them.
        const Rect bar = Layout::WorldRect(top, "Bar");
        for (UiText* text : top.GetComponentsInChildren<UiText>()) {
            if (!text->sceneObject->IsActiveInHierarchy()) continue;
            const Rect drawn = Layout::DrawnBounds(*text);
            if (drawn.width <= 0.0f || !Layout::Overlap(drawn, bar)) continue;
            EXPECT_FALSE(std::ranges::any_of(text->Text(), [](char c) { return c >= '0' && c <= '9'; }))
                << text->sceneObject->Path() << " reads \"" << text->Text() << "\" on the bar";
        }

        // The stage of the ladder, named, clear of what is around it.
        EXPECT_EQ(top.Find("Bar/Stage/Count")->GetComponent<UiText>()->Text(), "1/2");
        EXPECT_EQ(top.Find("Bar/Stage/Caption")->GetComponent<UiText>()->Text(), "STAGE");
        const Rect stage = Layout::WorldRect(top, "Bar/Stage");
        for (const char* path : {"Bar/Stage/Count", "Bar/Stage/Caption"}) {
            EXPECT_TRUE(Layout::Inside(Layout::DrawnBounds<UiText>(top, path), stage)) << path;
        }
        // A word and a number, with room between them: half the height of a letter at least.
        const Rect word = Layout::DrawnBounds<UiText>(top, "Bar/Stage/Caption");
        const Rect number = Layout::DrawnBounds<UiText>(top, "Bar/Stage/Count");
        EXPECT_TRUE(Layout::Apart(word, number, -0.5f * number.height));
        EXPECT_TRUE(Layout::Apart(stage, bar));
        EXPECT_TRUE(Layout::Apart(stage, Layout::WorldRect(top, "Timer")));
        EXPECT_TRUE(Layout::Apart(stage, Layout::DrawnBounds(top, "Ribbon")));
        EXPECT_TRUE(
            Layout::Inside(Layout::OnScreen(*top.Find("Bar/Stage")), Rect::FromMinMax({0.0f, 0.0f}, Screen::Size())));
    }
}

TEST_F(LeagueScreensTest, TheMenusCoinPillCountsTheLeaguesRewardsWhileTheyAreShown) {
    // The chest of a stage of skulls, and the rewards of a period's end.
    for (const bool stage : {true, false}) {
        SCOPED_TRACE(stage ? "a stage's chest" : "a period's end");
        BootNewPlayer();
        BootLeague();
        Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 2");
        const float before = Balances().GetEarnedCurrency(CurrencyType::Simple);
        if (stage) {
            ILeagueIntermediateRewardController& ladder = *League().IntermediateRewardController();
            ladder.AddLeaguePoints(static_cast<float>(ladder.IntermediateRewardPointsTopBound()));
            ladder.ApplyLeaguePoints();
            Boot("--pref sessions_count=3 --pref unique_levels_countDraw=7 --ab isBoltreachSpinOffAvailable=false");
        } else {
            // The period runs out; the next start shows its end, then its rewards.
            Boot(
                "--clock 2026-01-06T12:00:00Z --pref sessions_count=3 --pref unique_levels_countDraw=7 "
                "--ab isBoltreachSpinOffAvailable=false");
            Run("until screen LeagueEnd\nwait 4\npress NextButton");
        }
        Run("until screen MultipleReward\nwait 3");
        const float after = Balances().GetEarnedCurrency(CurrencyType::Simple);
        ASSERT_GT(after, before);
        const Ref<AnimatorScreen> menu = Screens().LoadedScreen<AnimatorScreen>(ScreenType::MainMenu);
        ASSERT_TRUE(menu);
        const auto huds = menu->transform->GetComponentsInChildren<UiHudTop>();
        ASSERT_EQ(huds.size(), 1u);
        EXPECT_TRUE(Screens().IsScreenActive(ScreenType::MultipleReward));
        EXPECT_EQ(huds.front()->FindLastCurrencyCountUiValue(CurrencyType::Simple), after);
    }
}

TEST_F(LeagueScreensTest, TheHappyHoursBadgesOfTheBoardAndTheMenuEntryLeaveTheirNeighboursClear) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu");
    // The period's last eight hours: the menu shows the board first, and then the entry with its badge.
    Run("clock 57700\nuntil screen LeagueLeaderBoard\nwait 2");
    {
        // The board wears the badge beside its time.
        const Ref<UiLeagueLeaderBoardScreen> board =
            Screens().LoadedScreen<UiLeagueLeaderBoardScreen>(ScreenType::LeagueLeaderBoard);
        ASSERT_TRUE(board);
        const Transform& top = *board->transform->Find("Top");
        const Ref<Transform> badge = top.Find("Timer/HappyHours");
        ASSERT_TRUE(badge && badge->sceneObject->IsActiveInHierarchy());
        const Rect tag = Layout::WorldRect(*badge);
        EXPECT_TRUE(Layout::Apart(tag, Layout::DrawnBounds<UiText>(top, "Timer/Label")));
        EXPECT_TRUE(Layout::Apart(tag, Layout::DrawnBounds(top, "Ribbon")));
        EXPECT_TRUE(Layout::Apart(tag, Layout::WorldRect(top, "Bar")));
        EXPECT_TRUE(Layout::Apart(tag, Layout::WorldRect(top, "Bar/Stage")));
    }
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nwait 3");
    const Ref<AnimatorScreen> menu = Screens().LoadedScreen<AnimatorScreen>(ScreenType::MainMenu);
    ASSERT_TRUE(menu);
    const auto entries = menu->transform->GetComponentsInChildren<UiLeagueBasePropose>();
    ASSERT_EQ(entries.size(), 1u);
    const Transform& entry = *entries.front()->transform;
    const Ref<Transform> badge = entry.Find("HappyHours");
    ASSERT_TRUE(badge && badge->sceneObject->IsActiveInHierarchy());
    const Rect tag = Layout::WorldRect(*badge);
    EXPECT_TRUE(Layout::Apart(tag, Layout::DrawnBounds(entry, "Card/Body/Cup")));
    EXPECT_TRUE(Layout::Apart(tag, Layout::WorldRect(entry, "Card/Body/Place")));
}

TEST_F(LeagueScreensTest, WithTheBannerUpTheBoardAndItsPinnedOwnRowEndAboveIt) {
    BootLeague();
    Run("press LeagueLeaderBoard/CloseButton\nuntil screen MainMenu\nadvance 1\nwait 31");
    ASSERT_TRUE(BannerHelper::BannerIsShown());
    // Every rival ahead, so that the own row is the last.
    const auto& bots = Board().BotController().Bots();
    for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->SetSkullsCount(static_cast<float>(100 + i));
    UiLeagueLeaderBoardScreen& board = OpenBoard();
    Run("wait 4");
    board.RefreshLeaderBoard(false);
    const Rect banner = Layout::BannerOnScreen();
    const Ref<Transform> viewport = board.transform->Find("List/Viewport");
    ASSERT_TRUE(viewport);
    // The rows are drawn only inside the viewport, so none of them lies under the banner.
    EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*viewport), banner));
    ASSERT_NE(board.ScrollLocker(), nullptr);
    board.transform->Find("List/Viewport/Content")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    board.ScrollLocker()->RefreshLocking();
    const UiLeagueLeaderBoardElement* pinned = board.ScrollLocker()->LockedElement();
    ASSERT_NE(pinned, nullptr) << "the own row, scrolled out at the bottom";
    EXPECT_TRUE(Layout::Apart(Layout::OnScreen(*pinned->transform), banner));
}

}  // namespace
}  // namespace Inkvale
