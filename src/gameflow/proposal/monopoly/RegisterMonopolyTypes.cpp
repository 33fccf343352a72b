#include "gameflow/proposal/monopoly/RegisterMonopolyTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/monopoly/CurrencyAnnouncerSettings.h"
#include "gameflow/proposal/monopoly/MonopolySettings.h"
#include "gameflow/proposal/monopoly/MonopolyVisualSettings.h"

namespace Inkvale {

void RegisterMonopolyTypes() {
    TypeRegistry::Add<MonopolySettings>("MonopolySettings");
    TypeRegistry::Add<MonopolyVisualSettings>("MonopolyVisualSettings");
    TypeRegistry::Add<CurrencyAnnouncerSettings>("CurrencyAnnouncerSettings");
}

}  // namespace Inkvale
