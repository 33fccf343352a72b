/*
 * Plays through the skin screens: winning an outfit with a video, changing tabs, choosing pets,
 * and the layout of cards and icons. Tests open a screen from the menu, collect the card
 * components now in the scene, and compare their state with the player data and the shops.
 * Ownership is set up through the shops, and where that happens before the screen opens, the rows
 * are built from it. Cards belong to the tab that built them, so they are collected again after a
 * change of tab. Scripts press objects by name, while a particular card among many is tapped
 * through its component.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "core/input/IngameTouchMonitor.h"
#include "core/settings/IngameData.h"
#include "core/shop/BaseChoosableCard.h"
#include "core/shop/SkinShops.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "ui/LayoutChecks.h"
#include "ui/MenuFixture.h"
#include "ui/menu/main/UiMainMenuScreen.h"
#include "ui/menu/skins/PetSkinCard.h"
#include "ui/menu/skins/ShooterSkinCard.h"

namespace Inkvale {

namespace {

class SkinScreens : public MenuFixture {
protected:
    void Open() { Run("press OutfitsButton\nuntil screen OutfitsSkinScreen\nwait 0.5"); }

    // Searches the scene at every call. Asked for the base card type it finds the cards of any
    // family, which is how leftovers of another tab would show up in a count.
    template <class Card>
    static std::vector<Ref<Card>> Cards() {
        return Scene::Get().FindAll<Card>();
    }

    // Asks the event system where the card's button can be pressed and taps that point. The
    // assertion leaves only this helper, so the calling test goes on after a failure.
    void Press(const Component& card) {
        const auto point = EventSystem::Current()->PressPoint(*card.GetComponentInChildren<Button>());
        ASSERT_TRUE(point);
        driver->finger.Tap(*point);
    }
};

TEST_F(SkinScreens, AVideoWinsAnOutfitAndStartsACooldownThatEndsInAnAlert) {
    BootMenu();
    SetFinishedLevels(5);
    Open();
    EXPECT_EQ(Cards<ShooterSkinCard>().size(), 1u);

    Run("press WatchButton\nuntil screen SpinReward");
    // The won outfit is not worn yet while the reward popup shows; that takes its ApplyButton.
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Archer);
    Run("press ApplyButton\nwait 1");
    // Collected after the popup is done, because the row has gained a second card for the won
    // outfit.
    const auto cards = Cards<ShooterSkinCard>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(Player().CurrentSkin(), cards[1]->CurrentType());
    EXPECT_EQ(cards[1]->CurrentState(), ChoosableCardState::Active);
    EXPECT_FALSE(CanPress("WatchButton"));

    // Choosing the first card again must also turn the other one inactive, so that one outfit is
    // in use at a time.
    Press(*cards[0]);
    EXPECT_EQ(Player().CurrentSkin(), ShooterSkinType::Archer);
    EXPECT_EQ(cards[1]->CurrentState(), ChoosableCardState::Inactive);

    Run("press BackButton\nuntil screen MainMenu");
    const Ref<Transform> dot =
        Screens().ActiveScreens()[0]->transform->Find("Layout/Bottom/OutfitsButton/Body/AlertDot");
    EXPECT_FALSE(dot->sceneObject->IsActiveSelf());
    // The clock moves on by 7300 seconds, a little over two hours, which is past the cooldown; the
    // dot on the menu button then comes up without the menu being opened again.
    Run("clock 7300\nwait 1");
    EXPECT_TRUE(dot->sceneObject->IsActiveSelf());
    Open();
    EXPECT_TRUE(CanPress("WatchButton"));
}

TEST_F(SkinScreens, ASkippedVideoOrAnEmptyPoolGrantsNothingAndStartsNoCooldown) {
    // The first round breaks off the video with outfits still to win; the second lets the video
    // run but leaves nothing to win.
    for (const bool isSkipped : {true, false}) {
        // The second start would open the spin-off event, which five finished levels allow.
        BootMenu(isSkipped ? "--ads skip" : "--ab isBoltreachSpinOffAvailable=false");
        SetFinishedLevels(5);
        Open();
        // The pool is emptied after the row was built with its one card, so a second card could
        // come only from a grant.
        if (!isSkipped) Shops().ShooterSkins()->OpenAll();
        Run("press WatchButton\nwait 10");
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward));
        EXPECT_EQ(Cards<ShooterSkinCard>().size(), 1u);
        EXPECT_TRUE(Game().ProposalService()->UiPanelShooterSkinRewardController()->Settings()->IsCoolDownExpired());
    }
}

TEST_F(SkinScreens, EveryChangeOfTabsBuildsTheNewTabAlone) {
    BootMenu();
    Shops().WeaponSkins()->Open(WeaponSkinType::CrossbowDefault);
    Shops().PetSkins()->Open(PetSkinType::VampireBat);
    Open();
    // Outfits and weapons show only what is owned: one outfit, and two weapons because the
    // crossbow was opened above. Pets show eight cards, owned or not.
    const std::map<char, std::pair<std::string, std::size_t>> tabs{
        {'o', {"OutfitsTab", 1}}, {'w', {"WeaponsTab", 2}}, {'p', {"PetsTab", 8}}};
    // The string contains all six changes between two different tabs, and also a second press on
    // the open tab: "ww", "pp" and the first "o".
    for (const char tab : std::string_view("owwoppwpop")) {
        Run("press " + tabs.at(tab).first + "\nwait 0.4");
        EXPECT_EQ(Cards<BaseChoosableCard>().size(), tabs.at(tab).second) << tab;
    }

    const auto pets = Cards<PetSkinCard>();
    // No pet is in use at the start, and the first card is the active one then; the opened bat
    // comes right after it.
    EXPECT_EQ(pets[0]->CurrentState(), ChoosableCardState::Active);
    EXPECT_EQ(pets[1]->CurrentType(), PetSkinType::VampireBat);
    Run("press Locked");
    EXPECT_EQ(Player().CurrentPetSkin(), PetSkinType::None) << "it is not owned";
    EXPECT_TRUE(Shows("Find it in a bonus level!"));
    Press(*pets[1]);
    EXPECT_EQ(Player().CurrentPetSkin(), PetSkinType::VampireBat);
}

// The note on a pet that is not owned lies over the card's picture: it stays whole for as long as it takes to read,
// inside the row that would clip it, and only then fades.
TEST_F(SkinScreens, TheNoteOnAPetNotOwnedStaysWholeInItsRowLongEnoughToBeRead) {
    for (const std::string_view shape : Layout::Shapes) {
        SCOPED_TRACE(shape);
        BootMenu("--size " + std::string(shape));
        Open();
        Run("press PetsTab\nwait 0.5\npress Locked");
        Ref<Transform> note;
        for (const Ref<Transform>& part : Scene::Get().FindAll<Transform>()) {
            if (part->Name() == "UnboughtAnnouncer") note = part;
        }
        ASSERT_TRUE(note);
        // Climbs from the note to the nearest ancestor with a mask, which is the row that would
        // cut the note off.
        const Transform* row = note->Parent();
        while (row && !row->GetComponent<RectMask>()) row = row->Parent();
        ASSERT_TRUE(row);
        // Sampling every tenth of a second for two seconds also catches a fade that starts early.
        // After one more second the note must be gone, so the whole fade has to fit between the
        // two.
        for (int tenth = 1; tenth <= 20; ++tenth) {
            Run("wait 0.1");
            EXPECT_GT(CanvasGroup::AlphaAt(*note), 0.95f) << tenth << " tenths of a second after the tap";
            const Rect shown = Layout::OnScreen(*note), room = Layout::OnScreen(*row);
            // The intersection equals the note's own rectangle only if no edge of it reaches
            // outside the row.
            EXPECT_EQ(shown.Intersection(room), shown) << tenth;
        }
        Run("wait 1");
        EXPECT_LT(CanvasGroup::AlphaAt(*note), 0.01f) << "it has gone";
    }
}

TEST_F(SkinScreens, APetKeepsItsPoseWhenChosenAndWakesWhenCharged) {
    BootMenu("--ab petsServiceSettings.tutorialType=0");
    Shops().PetSkins()->Open(PetSkinType::VampireBat);
    Open();
    Run("press PetsTab\nwait 1");
    const Ref<PetSkinCard> bat = Cards<PetSkinCard>()[1];
    // Reads track 0 anew at each call, so the checks see the clip playing at that moment and not
    // one kept from before the change.
    const auto playing = [&] {
        return bat->GetComponentInChildren<SkeletonGraphic>()->GetAnimationState()->Current(0);
    };
    const PetAnimationSettings& clips = *IngameData::Settings().pets.animationSettings;
    const float time = playing()->TrackTime();
    // The clip must be well past its start, or a restart from zero could not be told from a clip
    // left running.
    ASSERT_GT(time, 0.5f);

    Player().SetCurrentPetSkin(PetSkinType::VampireBat);
    // No frame runs between the choice and this check, so an untouched track has exactly the same
    // time.
    EXPECT_EQ(playing()->TrackTime(), time);
    EXPECT_EQ(playing()->Animation().name, clips.sleepIdleAnimationName);
    // The clip must change to waking within the call itself; the idle clip follows once the three
    // seconds have passed.
    Game().PetsService()->ChargeController()->ChargeCurrentPet();
    EXPECT_EQ(playing()->Animation().name, clips.wakeUpAnimationName);
    Run("wait 3");
    EXPECT_EQ(playing()->Animation().name, clips.idleName);
}

TEST_F(SkinScreens, ALongRowOpensOnTheCardInUse) {
    BootMenu();
    Shops().ShooterSkins()->OpenAll();
    // The card at index 30 lies far along the row, so it can be in the middle of the screen only
    // if the row was scrolled to it on opening.
    Player().SetCurrentSkin(Shops().ShooterSkins()->BoughtItems()[30]);
    Open();
    EXPECT_NEAR(Cards<ShooterSkinCard>()[30]->transform->Position().x,
                Screens().ActiveScreens()[0]->transform->Position().x, 0.01f);
}

TEST_F(SkinScreens, TheScreenCannotBeLeftWhileTheShooterIsHeld) {
    BootMenu();
    Open();
    // Raises the touch events directly in place of a finger on the shooter. Between the tap and
    // the release the back button must do nothing.
    IngameTouchMonitor::OnAnyTap.Raise();
    Run("press BackButton\nwait 1");
    EXPECT_TRUE(Screens().IsScreenActive(ScreenType::OutfitsSkinScreen));
    IngameTouchMonitor::OnAnyUp.Raise();
    Run("wait 0.2\npress BackButton\nuntil screen MainMenu");
}

TEST_F(SkinScreens, EachSingleTabScreenShowsItsCards) {
    BootMenu();
    // The counts are those of a player who has bought nothing: one outfit, one weapon, and all
    // eight pets.
    for (const auto& [type, count] :
         {std::pair(ScreenType::ShooterSkinScreen, 1u), std::pair(ScreenType::WeaponSkinScreen, 1u),
          std::pair(ScreenType::PetSkinScreen, 8u)}) {
        Screens().LoadedScreen<UiMainMenuScreen>(ScreenType::MainMenu)->ShowSkinScreen(type);
        Run("until screen " + EnumName(type));
        EXPECT_EQ(Cards<BaseChoosableCard>().size(), count);
        Run("press BackButton\nuntil screen MainMenu");
    }
}

// Cards show their icons at the size they were baked at, one size to a family: that size must fill the card, and what
// is drawn in it must reach across most of the card, along its width or its height, without spilling over.
TEST_F(SkinScreens, EachFamilysIconsShareOneSizeThatFillsItsCards) {
    BootMenu();
    Shops().ShooterSkins()->OpenAll();
    Shops().WeaponSkins()->OpenAll();
    Open();
    for (const char* tab : {"OutfitsTab", "WeaponsTab", "PetsTab"}) {
        SCOPED_TRACE(tab);
        Run(std::string("press ") + tab + "\nwait 0.5");
        // Taken from the first icon of the tab; the icons after it are held to the same size.
        std::optional<Vector2> family;
        // Keeps the size of the last card looked at, which the height check after the loop uses
        // for the whole tab.
        Vector2 room;
        float reach = 0;
        int icons = 0;
        for (const Ref<BaseChoosableCard>& card : Cards<BaseChoosableCard>()) {
            room = card->GetComponent<RectTransform>()->Size();
            for (const Ref<Image>& icon : card->GetComponentsInChildren<Image>()) {
                if (icon->sceneObject->name != "Picture" || !icon->sprite) continue;
                const Vector2 size = icon->GetRectTransform().Size();
                if (!family) family = size;
                EXPECT_EQ(size, *family) << icon->sprite->Path();
                EXPECT_LE(size.x, room.x) << icon->sprite->Path();
                EXPECT_LE(size.y, room.y) << icon->sprite->Path();
                // The share of the card that the drawn part covers on each axis. An 80 by 100 icon
                // drawn over 0.5 by 0.9 of its area, in a 100 by 125 card, gives 0.4 and 0.72, so
                // 0.72 is added.
                const Vector2 drawn = icon->sprite->DrawnFraction().Size() * size / room;
                reach += std::max(drawn.x, drawn.y);
                ++icons;
            }
        }
        // Stops before the family size is read and the sum divided when no icon was found; a
        // single icon could not show that sizes agree.
        ASSERT_GT(icons, 1);
        EXPECT_GE(family->y, 0.65f * room.y);
        // The average over the tab counts here, so one narrow picture may fall below 0.55 if
        // others make up for it.
        EXPECT_GE(reach / static_cast<float>(icons), 0.55f);
    }
}

}  // namespace

}  // namespace Inkvale
