/*
 * Binds the payment for a kill to its field name for a visitor.
 */
#include "gameflow/proposal/boltreach/BoltreachSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachSettings::Fields(FieldVisitor& visit) {
    visit("currencyForKilledEnemy", currencyForKilledEnemy);
}

}  // namespace Inkvale
