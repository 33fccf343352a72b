/*
 * Turns a click on the object's Button into a quit request, which WindowedGame::Run checks for
 * before each frame.
 */
#include "foundation/program/QuitButton.h"

#include "engine/scene/AppLifecycle.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void QuitButton::Awake() {
    GetComponent<Button>()->OnClick.Add(this, [] { AppLifecycle::RequestQuit(); });
}

}  // namespace Inkvale
