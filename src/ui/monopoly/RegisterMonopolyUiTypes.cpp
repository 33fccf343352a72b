/*
 * Adds the Monopoly elements and screen to the type registry, each under its class name. The names
 * are plain strings, so renaming a class leaves its registered name unchanged.
 */
#include "ui/monopoly/RegisterMonopolyUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/monopoly/MonopolyElement.h"
#include "ui/monopoly/MonopolyWidgets.h"
#include "ui/monopoly/UiMonopolyScreen.h"

namespace Inkvale {

void RegisterMonopolyUiTypes() {
    TypeRegistry::Add<MonopolyDeskElement>("MonopolyDeskElement");
    TypeRegistry::Add<MonopolyLapsElement>("MonopolyLapsElement");
    TypeRegistry::Add<MonopolyCharacter>("MonopolyCharacter");
    TypeRegistry::Add<MonopolyLapsBar>("MonopolyLapsBar");
    TypeRegistry::Add<UiMonopolyScreen>("UiMonopolyScreen");
}

}  // namespace Inkvale
