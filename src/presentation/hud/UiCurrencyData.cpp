/*
 * Ties a currency type and the scene objects that display it to the field names used in the data.
 */
#include "presentation/hud/UiCurrencyData.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"

namespace Inkvale {

void UiCurrencyData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("root", root);
    visit("text", text);
    visit("icon", icon);
}

}  // namespace Inkvale
