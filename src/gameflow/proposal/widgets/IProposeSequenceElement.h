#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

class ProposeSequence;

/// One step of the queue of proposals that the main menu runs when it shows.
class IProposeSequenceElement {
public:
    virtual ~IProposeSequenceElement() = default;
    virtual void StartSequenceElementExecution(ProposeSequence* sequence) = 0;
    virtual void StopSequenceElementExecution() = 0;

    Event<> OnCompleteSequenceElement;
};

}  // namespace Inkvale
