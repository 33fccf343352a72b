#pragma once

#include "engine/animation/tween/Sequence.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Image;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class UiSoundPlayer;

/// The player's currency, which bounces when it changes, and the coins that fly into it.
class MoneyWidget final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    /// The label read back; 0 when it is no number.
    int MoneyCount() const;
    void SetMoneyCount(int value);
    void Initialize(int count) { SetMoneyCount(count); }
    /// A call during a bounce only changes the text.
    void SetValueWithBounce(int value);
    /// `count` coins, or the authored number when it is 0, grow around `appearRoot` and fly to the icon. A second
    /// flight stops the first where it is.
    void CreateVisualMoney(Transform* appearRoot, int count);

    Event<> OnFlightStart;
    Event<> OnFlightEnd;

private:
    void OnDestroy() override;

    Ref<UiText> moneyText;
    Ref<Transform> bounceRoot;
    Ref<Image> currencyIcon;
    Ref<UiSoundPlayer> flightSoundPlayer;
    Ref<SceneObject> visualMoneyTemplate;
    int visualMoneyCount = 0;
    float appearDuration = 0.5f;
    float flightDuration = 0.5f;
    /// In the units of the widget's canvas.
    float radiusAppearMoney = 65;
    Tween bounceTween;
    Sequence flightMoneySequence;
    bool isBouncing = false;
};

}  // namespace Inkvale::UiKit
