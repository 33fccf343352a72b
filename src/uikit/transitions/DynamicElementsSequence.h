#pragma once

#include <vector>

#include "uikit/transitions/UiItemTransition.h"

namespace Inkvale {
class CanvasGroup;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class DynamicElement;

struct DynamicElementDelay {
    void Fields(FieldVisitor& visit);

    Ref<DynamicElement> animationTween;
    float delay = 0;
    /// -1 plays for ever.
    int loops = 0;
};

/// A screen's show and hide by its dynamic elements, each with its delay and loops, and maybe a fade of the screen.
class DynamicElementsSequence final : public UiItemTransition {
public:
    void Fields(FieldVisitor& visit) override;

    void PlayShowTransition() override;
    void PlayHideTransition() override;
    float RunSequence(const std::vector<DynamicElementDelay>& list, float sequenceDelay);
    void StopSequence();
    void ShowFadeTransition();
    void HideFadeTransition();
    /// How long the entries that end take; those that loop for ever are not waited for.
    static float CalculateSequenceDelay(const std::vector<DynamicElementDelay>& list, float sequenceDelay);

private:
    void Awake() override;
    void OnDisable() override;

    bool canPlayShowDynamic = true;
    float showDelay = 0;
    std::vector<DynamicElementDelay> showDynamicElementDelays;
    bool canPlayHideDynamic = true;
    float hideDelay = 0;
    std::vector<DynamicElementDelay> hideDynamicElementDelays;
    bool canPlayIdleDynamic = true;
    float idleDelay = 0;
    std::vector<DynamicElementDelay> idleDynamicElementDelays;
    bool canUseFade = false;
    float fadeTime = 0;
    float hideFadeDelay = 0;
    Ref<Inkvale::CanvasGroup> canvasGroup;
};

}  // namespace Inkvale::UiKit
