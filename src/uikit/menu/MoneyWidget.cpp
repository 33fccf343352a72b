/*
 * Keeps the true amount apart from the number on the label, so Amount() gives the new value while
 * the label still counts towards it.
 */
#include "uikit/menu/MoneyWidget.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/text/UiText.h"

namespace Inkvale::UiKit {

void MoneyWidget::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("amountLabel", amountLabel);
    visit("countDuration", countDuration);
}

void MoneyWidget::Initialize(int value) {
    Tweens::Kill(this);
    amount = value;
    Show(value);
}

void MoneyWidget::SetAmount(int value) {
    Tweens::Kill(this);
    amount = value;
    // Starts from the number on the label, so a count cut short goes on without a jump.
    Tweens::ToInt(shown, value, countDuration, {this, &MoneyWidget::Show}).SetId(this).SetUnscaled();
}

void MoneyWidget::OnDisable() {
    Tweens::Kill(this);
    // An unfinished count ends on its final amount.
    Show(amount);
}

void MoneyWidget::Show(int value) {
    shown = value;
    if (amountLabel) amountLabel->SetText(fmt::format("{}", value));
}

}  // namespace Inkvale::UiKit
