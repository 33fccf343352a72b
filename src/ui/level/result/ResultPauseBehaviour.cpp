/*
 * Listens to the two buttons of the pause menu while the look is enabled. Resuming just hides the
 * screen, while leaving plays the level transition and, from its callback, hides the screens and
 * completes the level with the result `Leave`.
 */
#include "ui/level/result/ResultPauseBehaviour.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/result/ResultScreen.h"

namespace Inkvale {

void ResultPauseBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("headerRootObject", headerRootObject);
    visit("menuButton", menuButton);
    visit("resumeButton", resumeButton);
}

void ResultPauseBehaviour::Enable() {
    ResultBehaviour::Enable();
    data.resumeButton->OnClick.Add(this, &ResultPauseBehaviour::ResumeButton_OnClick);
    data.menuButton->OnClick.Add(this, &ResultPauseBehaviour::MenuButton_OnClick);
}

void ResultPauseBehaviour::DeinitializeButtons() {
    data.resumeButton->OnClick.RemoveAll(this);
    data.menuButton->OnClick.RemoveAll(this);
}

void ResultPauseBehaviour::ResumeButton_OnClick() {
    resultScreen->Hide();
}

void ResultPauseBehaviour::MenuButton_OnClick() {
    // Unbinding first keeps a second press from starting another transition, and a press on resume
    // from hiding the screen while this one runs.
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition([] {
        // Hiding this screen ends the pause first.
        Ui::UiScreenManager::Instance()->HideAll(true);
        LevelsManager::Instance()->CompleteLevel(LevelResult::Leave);
    });
}

}  // namespace Inkvale
