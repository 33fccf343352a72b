#pragma once

#include <deque>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IProposeSequenceElement;

/// Runs the steps that the main menu has for the player, each when the one before it has reported that it is done.
class ProposeSequence final : public Object, public IInitializable, public IDeinitializable {
public:
    void Initialize() override;
    /// Stops every step that was ever appended.
    void Deinitialize() override;

    /// Takes over the step's completion event.
    void Append(IProposeSequenceElement* proposeSequenceElement);
    void Play();
    void Clear();
    bool IsPlaying() const { return isPlaying; }

    /// Its handlers run once and are then removed.
    Event<> OnComplete;

private:
    void MoveNext();

    std::deque<Ref<IProposeSequenceElement>> proposeSequenceElementsQueue;
    std::vector<Ref<IProposeSequenceElement>> sequenceElements;
    bool isPlaying = false;
};

}  // namespace Inkvale
