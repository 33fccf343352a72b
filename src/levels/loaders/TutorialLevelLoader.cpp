/*
 * Starts a tutorial and completes the load when that tutorial's end is announced.
 */
#include "levels/loaders/TutorialLevelLoader.h"

#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {

void TutorialLevelLoader::LoadLevel(Callback<> onLoaded) {
    onLevelLoaded = std::move(onLoaded);
    // Subscribed before the start, so an end raised during it is not missed.
    TutorialManager::OnTutorEnded.Add(this, &TutorialLevelLoader::TutorialManager_OnTutorEnded);
    onTutorialStart();
    // A subscription keeps nobody alive, but the tutorial's callback does.
    TutorialManager::StartTurorial(tutorType, ScreenType::Tutorial, {this, [] {}});
}

void TutorialLevelLoader::TutorialManager_OnTutorEnded(TutorialType type) {
    // The event covers all tutorials, and the end of another one must not release the level.
    if (type != tutorType) return;
    TutorialManager::OnTutorEnded.RemoveAll(this);
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::Ingame);
    onLevelLoaded.Take()();
}

}  // namespace Inkvale
