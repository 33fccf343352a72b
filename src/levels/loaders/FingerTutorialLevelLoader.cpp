#include "levels/loaders/FingerTutorialLevelLoader.h"

#include "core/services/GameServices.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/tutorial/screens/TutorialFingerScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "shooting/input/ShootersInputLevelController.h"

namespace Inkvale {

void FingerTutorialLevelLoader::LoadLevel(Callback<> onLoadedCallback) {
    onLoaded = std::move(onLoadedCallback);
    CommonLoader::LoadLevel({this, &FingerTutorialLevelLoader::StartTutorial});
}

void FingerTutorialLevelLoader::StartTutorial() {
    TutorialManager::StartTurorial(tutorialType, screenType);
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(screenType);
    if (const auto finger = screen.As<TutorialFingerScreen>(); finger && lesson == Lesson::Stroke) {
        // The question that the shooters' input answers for every touch, so that the two never disagree.
        finger->ShowOnlyWhile(
            [] { return GameServices::Instance()->LevelControllerService()->ShootersInput()->TakesStrokes(); });
    }
    if (!screen || screen->IsShown()) return Complete();
    screen->OnShowEnd.Add(this, &FingerTutorialLevelLoader::Complete);
    // A screen that is dismissed while it shows never ends its show. This callback also keeps the loader alive.
    screen->AddOnHiddenCallback({this, &FingerTutorialLevelLoader::Complete});
}

}  // namespace Inkvale
