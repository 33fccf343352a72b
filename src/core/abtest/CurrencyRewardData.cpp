/*
 * Exposes the currency and its amount to a field visitor by name.
 */
#include "core/abtest/CurrencyRewardData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CurrencyRewardData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("value", value);
}

}  // namespace Inkvale
