#include "engine/animation/tween/TurnState.h"

namespace Inkvale {

void TurnState::Begin() {
    start = glm::normalize(read());
    if (isRelative) end = glm::normalize(start * end);
    // q and -q are one rotation; take the one on the near side, or the slerp goes the long way round.
    if (glm::dot(start, end) < 0) end = -end;
}

void TurnState::Apply(double time, bool withCallbacks) {
    const float share = Progress(time);
    write(share == 1 ? end : glm::normalize(glm::slerp(start, end, share)));
}

}  // namespace Inkvale
