#include "pets/bonus/BonusLevelSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BonusLevelSettings::Fields(FieldVisitor& visit) {
    visit("delayBeforeCurrencyUpdate", delayBeforeCurrencyUpdate);
    visit("currencyUpdateDuration", currencyUpdateDuration);
}

}  // namespace Inkvale
