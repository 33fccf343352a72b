/*
 * Reads a screen's reference to its HUD and activates that HUD's object; the reference must be set
 * before ShowActualUiHudTop is called.
 */
#include "presentation/hud/UiHudTopSelector.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "presentation/hud/UiHudTop.h"

namespace Inkvale {

void UiHudTopSelector::Fields(FieldVisitor& visit) {
    visit("uiHudTop", uiHudTop);
}

void UiHudTopSelector::ShowActualUiHudTop() const {
    uiHudTop->sceneObject->SetActive(true);
}

}  // namespace Inkvale
