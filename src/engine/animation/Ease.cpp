/*
 * Maps the share of time that has passed to the share of motion that is done. The ends are settled
 * first, then the ease picks one of GLM's easing functions, and whatever has no case of its own
 * ends in the out-quad at the bottom. It keeps no state, so equal input gives equal output.
 */
#include "engine/animation/Ease.h"

#include <glm/gtx/easing.hpp>

namespace Inkvale {

float Evaluate(Ease ease, float t) {
    // The negated test also sends NaN to 0.
    if (!(t > 0)) return 0;
    // Returning the ends here makes them exact whatever the formulas give. Between them the back
    // and elastic eases can leave 0..1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        // At 0.25 this gives 0.0625, while `InOutQuad` gives 0.125.
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InQuint: return glm::quinticEaseIn(t);
        case Ease::OutQuint: return glm::quinticEaseOut(t);
        case Ease::InOutQuint: return glm::quinticEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InOutCirc: return glm::circularEaseInOut(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::InOutElastic: return glm::elasticEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::InOutBounce: return glm::bounceEaseInOut(t);
        case Ease::OutQuad:
        case Ease::Unset:
        // `Custom` knows nothing of the curve beside it, so a caller that wants that curve must
        // evaluate it itself.
        case Ease::Custom: break;
    }
    // 0.25 gives 1 - 0.75² = 0.4375.
    return glm::quadraticEaseOut(t);
}

}  // namespace Inkvale
