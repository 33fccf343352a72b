/*
 * Shows a coin balance as text and plays two effects: a short bounce when the value changes and a
 * flight of coin images to the currency icon. MoneyCount reads the value back by parsing the text.
 * Both effects are tween sequences with the widget as their id, which lets OnDestroy end them
 * together.
 */
#include "uikit/screens/MoneyWidget.h"

#include <charconv>

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "uikit/sound/UiSoundPlayer.h"

namespace Inkvale::UiKit {

void MoneyWidget::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("moneyText", moneyText);
    visit("bounceRoot", bounceRoot);
    visit("currencyIcon", currencyIcon);
    visit("flightSoundPlayer", flightSoundPlayer);
    visit("visualMoneyTemplate", visualMoneyTemplate);
    visit("visualMoneyCount", visualMoneyCount);
    visit("appearDuration", appearDuration);
    visit("flightDuration", flightDuration);
    visit("radiusAppearMoney", radiusAppearMoney);
}

int MoneyWidget::MoneyCount() const {
    if (!moneyText) return 0;
    const std::string& text = moneyText->Text();
    int value = 0;
    // The whole text must be a number: "120" gives 120, while "1,200", an empty text or a number
    // too large for int gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void MoneyWidget::SetMoneyCount(int value) {
    if (moneyText) moneyText->SetText(fmt::format("{}", value));
}

void MoneyWidget::SetValueWithBounce(int value) {
    SetMoneyCount(value);
    // A change during the bounce updates the text but starts no second bounce, so two sequences
    // never pull at the same scale.
    if (isBouncing || !bounceRoot) return;
    isBouncing = true;
    Sequence bounce = Tweens::NewSequence().SetId(this);
    bounce.Append(Tweens::Scale(bounceRoot, 1.1f, 0.09f).SetEase(Ease::Linear));
    bounce.Append(Tweens::Scale(bounceRoot, 1.0f, 0.09f).SetEase(Ease::Linear));
    bounce.OnComplete({this, [this] { isBouncing = false; }});
}

void MoneyWidget::CreateVisualMoney(Transform* appearRoot, int count) {
    flightMoneySequence.Kill();
    Sequence flight = Tweens::NewSequence().SetId(this);
    flightMoneySequence = flight;
    flight.InsertCallback(0, {this, [this] { OnFlightStart.Raise(); }});
    // Zero or less stands for the widget's own count.
    const int coins = count > 0 ? count : visualMoneyCount;
    // Without a template, icon or start point no coins are made, yet the start and end callbacks
    // of the flight still run.
    for (int i = 0; i < coins && visualMoneyTemplate && appearRoot != nullptr && currencyIcon; ++i) {
        const Ref<SceneObject> coin = Instantiate(visualMoneyTemplate, transform);
        coin->SetActive(true);
        if (const Ref<Image> image = coin->GetComponent<Image>()) {
            image->sprite = currencyIcon->sprite;
            if (const Ref<RectTransform> rect = coin->GetComponent<RectTransform>())
                rect->SetSizeDelta(currencyIcon->GetComponent<RectTransform>()->Size());
        }
        Transform* moved = coin->transform;
        moved->SetPosition(appearRoot->Position());
        moved->SetLocalScale(Vector3(0));
        // Positions are in world space, so the radius is scaled to match: 50 at a scale of 0.01
        // spreads coins up to 0.5 around the start.
        const Vector2 around = Random::Generator().InsideUnitCircle() * radiusAppearMoney * transform->LossyScale().x;
        const Vector3 spread = appearRoot->Position() + Vector3(around, 0);
        Sequence one = Tweens::NewSequence().SetId(this);
        one.Append(Tweens::Scale(moved, 1.0f, appearDuration).SetEase(Ease::OutQuart));
        one.Join(Tweens::Move(moved, spread, appearDuration).SetEase(Ease::OutQuart));
        one.Append(Tweens::Move(moved, currencyIcon->transform->Position(), flightDuration).SetEase(Ease::OutQuart));
        one.AppendCallback({this, [coin] {
                                if (coin) Destroy(coin.Get());
                            }});
        // Coins start together, so the whole flight lasts appearDuration plus flightDuration,
        // however many there are.
        flight.Insert(0, one);
    }
    flight.InsertCallback(appearDuration, {this, [this] {
                                               if (flightSoundPlayer) flightSoundPlayer->Play();
                                           }});
    flight.OnComplete({this, [this] { OnFlightEnd.Raise(); }});
}

void MoneyWidget::OnDestroy() {
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
