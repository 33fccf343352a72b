/*
 * Looks up the pool's look at each enable, so derived classes call this Enable before they read
 * visualSettings.
 */
#include "objects/liquids/LiquidGraphicVisualComponent.h"

#include "core/settings/IngameData.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"

namespace Inkvale {

void LiquidGraphicVisualComponent::Enable() {
    visualSettings = IngameData::Settings().liquidSettings->FindVisual(liquid->LoadedData().type);
}

}  // namespace Inkvale
