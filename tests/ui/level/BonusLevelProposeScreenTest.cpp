/*
 * Shows the bonus level offer twice from the booted menu, checks that the free button alone can be
 * pressed, presses it, and reads the answer in a callback that runs on hiding.
 */
#include "ui/MenuFixture.h"
#include "ui/level/rewards/UiBonusLevelProposeScreen.h"

namespace Inkvale {
namespace {

using BonusLevelProposeScreen = MenuFixture;

TEST_F(BonusLevelProposeScreen, EachShowStartsUntakenWithOnlyTheFreeWayInWhichTakesTheOffer) {
    BootMenu();
    for (int show = 0; show < 2; ++show) {
        // Starts true on the first show and false on the second, so the second pass fails if the
        // callback never runs.
        bool accepted = !show;
        const Ref<UiBonusLevelProposeScreen> screen =
            Screens().ForceShowScreen(ScreenType::BonusLevelPropose).As<UiBonusLevelProposeScreen>();
        ASSERT_TRUE(screen);
        screen->AddOnHiddenCallback({screen.Get(), [&](AnimatorView* view) {
                                         accepted = static_cast<UiBonusLevelProposeScreen*>(view)->WasProposeAccepted();
                                     }});
        Run("until screen BonusLevelPropose");
        EXPECT_FALSE(screen->WasProposeAccepted());
        EXPECT_TRUE(CanPress("GoFreeButton"));
        EXPECT_FALSE(CanPress("GoAdsButton"));
        EXPECT_FALSE(CanPress("CloseButton"));
        Run("press GoFreeButton\nwait 1");
        EXPECT_TRUE(accepted) << "read once the screen has hidden";
        EXPECT_FALSE(Screens().IsScreenActive(ScreenType::BonusLevelPropose));
    }
}

}  // namespace
}  // namespace Inkvale
