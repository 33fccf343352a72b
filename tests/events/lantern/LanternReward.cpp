/*
 * Adds a coin amount to the base reward's visited fields, writes it into the reward text, and pays
 * it into the Simple currency balance on every call of Open.
 */
#include "events/lantern/LanternReward.h"

#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void LanternReward::Fields(FieldVisitor& visit) {
    RewardData::Fields(visit);
    visit("coins", coins);
}

std::string LanternReward::RewardText() const {
    return fmt::format("lantern_{0}", coins);
}

void LanternReward::Open() {
    GameServices::Instance()->PlayerStatisticService()->CurrencyData()->AddCurrency(CurrencyType::Simple, coins);
}

}  // namespace Inkvale
