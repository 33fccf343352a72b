#pragma once

#include "core/enums/CurrencyType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;
class Transform;
class UiText;

/// Where a reward screen shows one currency.
struct UiCurrencyData {
    void Fields(FieldVisitor& visit);

    CurrencyType currencyType = CurrencyType::None;
    Ref<SceneObject> root;
    Ref<UiText> text;
    Ref<Transform> icon;
};

}  // namespace Inkvale
