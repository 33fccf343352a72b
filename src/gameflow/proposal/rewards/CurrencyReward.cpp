/*
 * Pays an amount of one currency into the player's currency data and supplies the texts and
 * sprites that show it. Only Open changes the balance; the rest reads the type, the value or the
 * settings.
 */
#include "gameflow/proposal/rewards/CurrencyReward.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/text/Format.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"

namespace Inkvale {

void CurrencyReward::Fields(FieldVisitor& visit) {
    // The base's fields are visited first, ahead of the two added here.
    RewardData::Fields(visit);
    visit("currencyType", currencyType);
    visit("value", value);
}

std::string CurrencyReward::RewardText() const {
    // The text carries the amount as ToIntCurrency gives it, while Open pays the float value
    // itself.
    return fmt::format("{0}_currency_{1}", currencyType, CurrencyTypeExtensions::ToIntCurrency(value));
}

bool CurrencyReward::IsAvailableForRewardPack() const {
    return CurrencyTypeExtensions::IsAvailableForShow(currencyType);
}

void CurrencyReward::Open() {
    GameServices::Instance()->PlayerStatisticService()->CurrencyData()->AddCurrency(currencyType, value);
}

Ref<Sprite> CurrencyReward::GetUiSprite() const {
    return IngameData::Settings().commonRewardSettings->FindCurrencyRewardSprite(currencyType);
}

Ref<Sprite> CurrencyReward::GetForcemeterRewardSprite() const {
    const auto& pack = IngameData::Settings().forceMeterRewardPackSettings;
    // The force meter's pack may be absent, and the result is then null; callers must allow for
    // that.
    return pack ? pack->FindCurrencyRewardSprite(currencyType) : nullptr;
}

bool CurrencyReward::IsEqualsReward(const RewardData* anotherReward) const {
    const auto* other = dynamic_cast<const CurrencyReward*>(anotherReward);
    // Amounts are compared exactly, so 50 and 50.5 of the same currency are different rewards. A
    // null argument fails the cast and gives false.
    return other != nullptr && other->currencyType == currencyType && other->value == value;
}

std::string CurrencyReward::UiRewardText() const {
    return FloatExtension::ToShortFormat(value);
}

std::string CurrencyReward::UiPlusRewardText() const {
    // A short text of 50 comes out as +50.
    return Format(UiPlusRewardFormat, UiRewardText());
}

}  // namespace Inkvale
