/*
 * Declares the list of collectable coins and the event that pulls them.
 */
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICurrencyAbsorber;
class LevelObject;

/// The register of the level's coins that can still be collected.
class CurrencyObjectsLevelController final : public Object, public ILevelController {
public:
    void Initialize() override;
    void Deinitialize() override;

    void Add(CurrencyLevelObject* target);
    void Remove(LevelObject* target);
    // This is the live list, which shrinks as coins are counted; a loop that may collect them
    // needs a copy.
    const std::vector<Ref<CurrencyLevelObject>>& Objects() const { return objects; }
    void AbsorbAllCurrencyObjects(ICurrencyAbsorber* currencyAbsorber);

    // Raised once for each coin, and each listener hears them all, so a listener must compare the
    // coin with its own.
    Event<CurrencyLevelObject*, ICurrencyAbsorber*> OnShouldAbsorbObject;

private:
    std::vector<Ref<CurrencyLevelObject>> objects;
};

}  // namespace Inkvale
