#pragma once

#include <vector>

#include "core/enums/CurrencyType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class FieldVisitor;
class Graphic;
class SceneObject;
class UiText;

/// The item that shows what a level earned of one currency.
struct ResultCurrencyData {
    void Fields(FieldVisitor& visit);

    CurrencyType currencyType = CurrencyType::None;
    Ref<SceneObject> showRoot;
    Ref<UiText> currencyCounter;
    /// What happy hours tint.
    std::vector<Ref<Graphic>> graphics;
};

}  // namespace Inkvale
