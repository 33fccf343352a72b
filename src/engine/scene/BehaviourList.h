#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace Inkvale {

class Behaviour;

/// Gives the active and enabled behaviours their callbacks. One enabled during a pass waits for the next.
class BehaviourList final : public Object {
public:
    BehaviourList();

    void SetListed(Behaviour& behaviour, bool isListed);

private:
    void Tick(void (Behaviour::*callback)());
    void CloseGaps();
    template <class Function>
    void ForEach(std::size_t count, Function function);

    /// A removed behaviour leaves a null until the frame's end, so that passes can go on by index.
    std::vector<Behaviour*> behaviours;
};

}  // namespace Inkvale
