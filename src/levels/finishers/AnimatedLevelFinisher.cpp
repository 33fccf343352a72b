/*
 * Takes a finished sublevel through an interstitial and then a transition, and ends the old level
 * and loads the next inside the transition's callback. The caller's callback waits in onFinished
 * through both steps.
 */
#include "levels/finishers/AnimatedLevelFinisher.h"

#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void AnimatedLevelFinisher::FinishLevel(Callback<> callback) {
    onFinished = std::move(callback);
    FinisherSteps::ShowInterstitial("BetweenSublevels", {this, &AnimatedLevelFinisher::PlayTransition});
}

void AnimatedLevelFinisher::PlayTransition() {
    const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::Instance();
    if (screens->IsScreenActive(ScreenType::Result)) screens->HideScreenImmediately(ScreenType::Result);
    screens->HideAll();
    FromLevelToLevel::PlayTransition({this, [this] {
                                          // The old level must be let go first: this call drops
                                          // the context and progress, which the next load sets up
                                          // again.
                                          onFinished.Take()();
                                          LoadNextLevelAction();
                                      }});
}

}  // namespace Inkvale
