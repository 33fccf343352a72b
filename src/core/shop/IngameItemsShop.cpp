/*
 * Keeps the list of owned items of one kind in memory and writes the whole list to the preferences
 * under `savedKey`. Every grant goes through `Open`, whether from the constructor, `Buy` or
 * `OpenAll`, so saving, the journal and the events are handled in one place.
 */
#include "core/shop/IngameItemsShop.h"

#include "core/persistence/StoredValues.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "engine/base/Json.h"
#include "engine/base/TypeName.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/text/StringExtension.h"
#include "platform/IMobileAnalytics.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

void ReportUnlock(std::string_view skinType, std::string_view skinName, std::string_view unlockType) {
    Platform::Analytics().ReportEvent(
        "skin_unlock", Json::MakeObject({{"skin_type", StringExtension::ToLowerCase(std::string(skinType))},
                                         {"skin_name", skinName},
                                         {"unlock_type", unlockType}}));
}

}  // namespace

// The stored list is read through `this->savedKey` because the parameter has already been moved
// from; the member must therefore stay declared before `boughtItems`. Starters are opened again
// after loading, so one missing from an older stored list is added to it.
template <class T>
IngameItemsShop<T>::IngameItemsShop(std::string savedKey, IPlayerStatisticService* playerStatistic,
                                    const std::vector<T>& initialBoughtSkins)
    : savedKey(std::move(savedKey)),
      playerStatistic(playerStatistic),
      boughtItems(StoredValues::Record<std::vector<T>>(this->savedKey).value_or(initialBoughtSkins)) {
    for (const T type : initialBoughtSkins) Open(type);
    SaveData();
}

template <class T>
void IngameItemsShop<T>::Open(T type, std::string_view unlockType) {
    // An owned item leaves here, so the list holds no duplicates from this method and no event is
    // raised twice.
    if (IsBought(type)) return;
    boughtItems.push_back(type);
    SaveData();
    if (Journal::IsOpen())
        Journal::RecordChange(std::string(TypeName(typeid(T))) + "." + std::string(EnumName(type)), 1, 1);
    // Raised after the item is stored and saved, so a listener that asks `IsBought` gets true.
    OnOpened.Raise(type);
    OnAnyContentOpened.Raise();
    if (!unlockType.empty()) ReportUnlock(DescribeEnum(type).Name(), EnumName(type), unlockType);
}

template <class T>
void IngameItemsShop<T>::Buy(T type) {
    // Checked before paying, so an owned item costs nothing. `Buy` names no unlock kind, so it
    // sends no analytics event.
    if (IsBought(type))
        return CustomDebug::LogFormat("Already item bought. {0} this {1}.", type, TypeName(typeid(*this)));
    if (playerStatistic->CurrencyData()->TryRemoveCurrency(CurrencyType::Simple, GetItemPrice(type))) Open(type);
}

template <class T>
void IngameItemsShop<T>::OpenAll() {
    for (const T type : EnumValues<T>()) {
        // None is passed over; a shop that counts it as owned lists it among its starters.
        if (type != T::None) Open(type);
    }
}

template <class T>
void IngameItemsShop<T>::SaveData() const {
    CustomPreferenceStore::SetObjectValue(savedKey, boughtItems);
}

// The template bodies live in this file, so a shop for another item type needs its own line here
// to link.
template class IngameItemsShop<ShooterSkinType>;
template class IngameItemsShop<WeaponSkinType>;
template class IngameItemsShop<PetSkinType>;

}  // namespace Inkvale
