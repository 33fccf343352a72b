#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A currency counter: a coin and the amount, which counts to a new value.
class MoneyWidget final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    /// Shows the amount at once.
    void Initialize(int amount);
    /// Counts from the shown amount.
    void SetAmount(int amount);
    int Amount() const { return amount; }

private:
    void OnDisable() override;
    void Show(int value);

    Ref<UiText> amountLabel;
    float countDuration = 0.4f;
    int amount = 0;
    int shown = 0;
};

}  // namespace Inkvale::UiKit
