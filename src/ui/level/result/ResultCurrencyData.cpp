/*
 * Hands each field of a currency item to the visitor under the name by which the visitor knows it.
 */
#include "ui/level/result/ResultCurrencyData.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"

namespace Inkvale {

void ResultCurrencyData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("showRoot", showRoot);
    visit("currencyCounter", currencyCounter);
    visit("graphics", graphics);
}

}  // namespace Inkvale
