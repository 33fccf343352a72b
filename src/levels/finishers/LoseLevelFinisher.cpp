/*
 * Shows the result screen for a lost level and, once it hides, turns what happened there into a
 * new result. The caller's callback waits in a member meanwhile, and is then passed on to the
 * finisher for that new result.
 */
#include "levels/finishers/LoseLevelFinisher.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/finishers/LevelDecisions.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void LoseLevelFinisher::FinishLevel(Callback<> onFinished) {
    callback = std::move(onFinished);
    // Only the level's last sublevel goes through BeforeResult; an earlier one opens the screen at
    // once.
    if (!GameServices::Instance()->LevelEnvironment()->Context()->isEndOfLevel) return OpenLoseScreen();
    FinisherSteps::BeforeResult({this, &LoseLevelFinisher::OpenLoseScreen});
}

void LoseLevelFinisher::OpenLoseScreen() {
    // Added afterwards, the callback runs once the screen no longer counts as open, so that a skip can show it again.
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Result);
    // With no screen there is no hiding to wait for, so the flow goes straight on; unless the
    // level is marked as skipped, that means a reload.
    if (!screen) return ResultScreen_OnHidden();
    screen->AddOnHiddenCallback({this, &LoseLevelFinisher::ResultScreen_OnHidden});
}

void LoseLevelFinisher::ResultScreen_OnHidden() {
    const LevelProgress* progress = GameServices::Instance()->LevelEnvironment()->Progress();
    // Goes on only while the level still counts as lost; under another result the callback is not
    // run from here.
    if (progress == nullptr || progress->LevelResultState() != LevelResult::Lose) return;
    // This comes before Finisher(), which chooses by the result that the progress holds at that
    // moment.
    LevelProgressObserver::TriggerLevelStateChanged(progress->IsLevelSkipped() ? LevelResult::ResultSkip
                                                                               : LevelResult::Reload);
    LevelDecisions::Finisher()->FinishLevel(callback.Take());
}

}  // namespace Inkvale
