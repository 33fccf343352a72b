/*
 * Plays a rewarded-video outfit panel inside a booted menu and checks what the video, the popup
 * and the menu button lead to. Open() boots the menu, hides its screens and puts up a panel built
 * from a document written in the fixture; scripts given to Run then press its buttons by name. The
 * panel takes its controller and proposal from the game's services, and the tests read ownership,
 * cooldown and proposal counts from services too. Open() has to come first in a test, as it sets
 * the panel that the rest looks at.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/effects/EffectHandler.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/MenuFixture.h"
#include "ui/level/rewards/UiPanelRewardScreen.h"

namespace Inkvale {
namespace {

/// The outfits' panel on a screen of its own.
class OutfitPanelScreen final : public UiPanelRewardScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::None; }

    // Raised by OnRewardReceived, so a reward paid twice for one video would show as 2.
    int rewardsReceived = 0;

private:
    UiPanelRewardController& Controller() override {
        return *GameServices::Instance()->ProposalService()->UiPanelShooterSkinRewardController();
    }
    IProposable& Proposal() override {
        return *GameServices::Instance()->ProposalService()->VideoShooterSkinProposal();
    }
    std::string_view VideoPlacementKey() const override { return "shooter_skins_panel"; }
    void OnRewardReceived() override { ++rewardsReceived; }
};

class PanelRewardScreenTest : public MenuFixture {
protected:
    // The class has to be registered before Instantiate builds the document that names it.
    void Open(const std::string& options = {}) {
        BootMenu(options);
        SetFinishedLevels(5);
        TypeRegistry::Add<OutfitPanelScreen>("OutfitPanelScreen");
        Assets::AddDocument("test/OutfitPanel", Json::Parse(R"({
            "extends": "templates/ui/common/Screen",
            "OutfitPanelScreen": { "rewardRoot": "Reward", "rewardButton": "WatchButton", "disabledRewardButton": "Waiting",
                                   "timeLeftRewardText": "TimeLeft", "currentLevelText": "Level", "menuButtons": ["Back"] },
            "children": [
                { "name": "Reward", "rect": { "anchor": "Fill" }, "children": [
                    { "name": "WatchButton", "extends": "templates/ui/common/VideoButton", "rect": { "position": [0, -300] } },
                    { "name": "Waiting", "extends": "templates/ui/common/Button", "rect": { "size": 200, "position": [0, -300] } },
                    { "name": "TimeLeft", "rect": { "size": [600, 100] }, "UiText": {} }
                ] },
                { "name": "Level", "rect": { "size": [600, 100], "position": [0, 300] }, "UiText": {} },
                { "name": "Back", "extends": "templates/ui/common/CloseButton", "rect": { "anchor": "TopRight", "margin": 60 } }
            ]
        })"));
        Screens().HideAll(true);
        panel = Instantiate("test/OutfitPanel")->GetComponent<OutfitPanelScreen>();
        panel->Initialize({});
        panel->Show();
        Run("wait 1");
    }

    // The cooldown is read from the settings of the same controller that the panel's Controller()
    // asks for.
    static AdsSkinPanelsSettings& Settings() {
        return *Game().ProposalService()->UiPanelShooterSkinRewardController()->Settings();
    }

    Ref<OutfitPanelScreen> panel;
};

TEST_F(PanelRewardScreenTest, AWatchedVideoGrantsOneOutfitInThePopupAndStartsTheCooldown) {
    Open();
    // The player may own outfits already, so the grant is measured as a difference of one.
    const int ownedBefore = static_cast<int>(Shops().ShooterSkins()->BoughtItems().size());
    Run("press WatchButton\nuntil screen SpinReward\nwait 0.5");
    EXPECT_EQ(static_cast<int>(Shops().ShooterSkins()->BoughtItems().size()), ownedBefore + 1);
    EXPECT_EQ(panel->rewardsReceived, 1);
    EXPECT_FALSE(Settings().IsCoolDownExpired());
    // The list of active screens ends with the one shown last, here the popup that brings the
    // outfit.
    const auto shine = Screens().ActiveScreens().back()->GetComponentInChildren<EffectHandler>();
    ASSERT_TRUE(shine);
    EXPECT_EQ(shine->Name(), "FxGUICharacterOpenShine");

    Run("press ApplyButton\nwait 1");
    // The newest outfit stands last in BoughtItems, so after the press the current skin has to
    // equal the last entry.
    EXPECT_EQ(Player().CurrentSkin(), Shops().ShooterSkins()->BoughtItems().back());
    // During the cooldown the waiting button stands at the same place instead of the one that
    // starts a video.
    EXPECT_FALSE(CanPress("WatchButton"));
    EXPECT_TRUE(CanPress("Waiting"));
}

TEST_F(PanelRewardScreenTest, AVideoThatEndsWithNoOutfitLeftGrantsNothingAndStartsNoCooldown) {
    Open();
    // Without this check the test could pass for the wrong reason: a panel that offers no video
    // grants nothing either.
    ASSERT_TRUE(CanPress("WatchButton"));
    const int proposals = Game().ProposalService()->VideoShooterSkinProposal()->SuccessfulProposeCount();
    // The last outfits go to the player while the video plays.
    Run("press WatchButton");
    // The press above only starts the video, when there was still an outfit to win. The video ends
    // within the wait below, and by then nothing is left to grant.
    Shops().ShooterSkins()->OpenAll();
    Run("wait 10");
    EXPECT_FALSE(Screens().IsScreenActive(ScreenType::SpinReward));
    EXPECT_EQ(panel->rewardsReceived, 0);
    EXPECT_TRUE(Settings().IsCoolDownExpired());
    EXPECT_EQ(Game().ProposalService()->VideoShooterSkinProposal()->SuccessfulProposeCount(), proposals);
    // IsActiveSelf reads the object's own flag, so the reward root itself has been switched off,
    // not merely something above it.
    EXPECT_FALSE(panel->transform->Find("Reward")->sceneObject->IsActiveSelf());
}

TEST_F(PanelRewardScreenTest, TheMenuButtonLeadsToTheMenuAfterTheHideAndThenToAnInterstitial) {
    Open();
    Run("events\npress Back\nuntil screen MainMenu\nwait 1");
    EXPECT_FALSE(panel->sceneObject->IsActiveSelf());
    EXPECT_TRUE(CanPress("PlayButton"));
    std::vector<std::string> order;
    // Reduces the events to the two kinds that matter, in the order they came. ElementsAre also
    // demands exactly one of each, so a second interstitial or a repeated show of the menu fails
    // as well.
    for (const Json& event : Events()) {
        const std::string dump = event.Dump();
        if (dump.find(R"("placement":"galleryclose")") != std::string::npos) order.push_back("interstitial");
        if (dump.find("MainMenu") != std::string::npos && dump.find("show") != std::string::npos)
            order.push_back("menu");
    }
    EXPECT_THAT(order, testing::ElementsAre("menu", "interstitial"));
}

}  // namespace
}  // namespace Inkvale
