/*
 * Keeps the coins that are not yet counted. A coin leaves the list as it is counted or as its game
 * finishes, whichever comes first, and a pull is offered to those that remain.
 */
#include "pets/currency/CurrencyObjectsLevelController.h"

#include <utility>

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/model/LevelObject.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/ICurrencyAbsorber.h"

namespace Inkvale {

void CurrencyObjectsLevelController::Initialize() {
    CoinCollectComponent::OnCoinCounted.Add(this, [this](CurrencyLevelObject* coin) { Remove(coin); });
}

void CurrencyObjectsLevelController::Deinitialize() {
    CoinCollectComponent::OnCoinCounted.RemoveAll(this);
    // The list is emptied before the loop, and an entry may read as null by now, so each is
    // checked.
    for (CurrencyLevelObject* coin : std::exchange(objects, {})) {
        if (coin) coin->OnGameFinished.RemoveAll(this);
    }
}

void CurrencyObjectsLevelController::Add(CurrencyLevelObject* target) {
    objects.emplace_back(target);
    target->OnGameFinished.Add(this, &CurrencyObjectsLevelController::Remove);
}

void CurrencyObjectsLevelController::Remove(LevelObject* target) {
    target->OnGameFinished.RemoveAll(this);
    // Takes out every entry for the coin, and does nothing if there is none.
    std::erase_if(objects, [target](const CurrencyLevelObject* coin) { return coin == target; });
}

void CurrencyObjectsLevelController::AbsorbAllCurrencyObjects(ICurrencyAbsorber* currencyAbsorber) {
    if (!currencyAbsorber)
        return CustomDebug::Log("Can't perfom AbsorbAllCurrencyObjects as arg ICurrencyAbsorber is null");
    // Goes over a copy, because a pulled coin is counted during the raise, which calls Remove and
    // erases it from the list. With three coins, the first raise already leaves two, and a loop
    // over the list itself would break.
    for (CurrencyLevelObject* coin : std::vector(objects)) OnShouldAbsorbObject.Raise(coin, currencyAbsorber);
}

}  // namespace Inkvale
