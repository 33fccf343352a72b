#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/level/result/ResultCurrencyData.h"

namespace Inkvale {

class IDeinitializable;
class SceneObject;

/// A multiplier that an event adds to a currency of a won level's result screen: it shows on the items of the
/// screen and on the badge that the screen holds for it, and goes with the screen's look.
class IResultCurrencyBoost {
public:
    virtual ~IResultCurrencyBoost() = default;
    /// Shows itself, when its event is there; what it answers is deinitialised as the look goes. `badge` may be none.
    virtual std::shared_ptr<IDeinitializable> Show(const std::vector<ResultCurrencyData>& items,
                                                   SceneObject* badge) = 0;
};

/// The boosts of the result screen, in the order of `order`, lowest first. Each event adds its boost as its folder
/// registers its types, which happens at every boot: adding a name again replaces its row.
namespace ResultCurrencyBoosts {

struct Row {
    /// The screen's field that holds the badge.
    std::string badge;
    std::shared_ptr<IResultCurrencyBoost> boost;
};

void Add(std::string name, int order, Row row);
std::vector<Row> All();

}  // namespace ResultCurrencyBoosts

}  // namespace Inkvale
