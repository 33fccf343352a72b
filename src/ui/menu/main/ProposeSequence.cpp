/*
 * Plays appended steps one after another: each step's completion event calls MoveNext, which
 * starts the next step or, when none is left, raises OnComplete. Steps are also kept in a second
 * list, which playing does not shorten, so that Deinitialize can stop them.
 */
#include "ui/menu/main/ProposeSequence.h"

#include <utility>

#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/widgets/IProposeSequenceElement.h"

namespace Inkvale {

void ProposeSequence::Initialize() {
    proposeSequenceElementsQueue.clear();
    sequenceElements.clear();
}

void ProposeSequence::Deinitialize() {
    for (IProposeSequenceElement* element : std::exchange(sequenceElements, {})) {
        if (element != nullptr) element->StopSequenceElementExecution();
    }
    OnComplete.Clear();
    proposeSequenceElementsQueue.clear();
    isPlaying = false;
}

void ProposeSequence::Append(IProposeSequenceElement* proposeSequenceElement) {
    if (isPlaying) CustomDebug::Log("You can't add sequence element while it's playing");
    // A step may be appended again each time the menu shows. Without this its old handler would
    // remain and one completion would move the queue on twice.
    proposeSequenceElement->OnCompleteSequenceElement.Clear();
    proposeSequenceElement->OnCompleteSequenceElement.Add(this, &ProposeSequence::MoveNext);
    proposeSequenceElementsQueue.emplace_back(proposeSequenceElement);
    sequenceElements.emplace_back(proposeSequenceElement);
}

void ProposeSequence::Play() {
    isPlaying = true;
    MoveNext();
}

void ProposeSequence::Clear() {
    if (isPlaying) CustomDebug::Log("You can't clear sequence while it's playing");
    proposeSequenceElementsQueue.clear();
}

void ProposeSequence::MoveNext() {
    if (!proposeSequenceElementsQueue.empty() && proposeSequenceElementsQueue.front()) {
        const Ref<IProposeSequenceElement> next = proposeSequenceElementsQueue.front();
        // The step leaves the queue before it starts, because it may complete at once and re-enter
        // MoveNext, which must then find the step after it.
        proposeSequenceElementsQueue.pop_front();
        return next->StartSequenceElementExecution(this);
    }
    OnComplete.Raise();
    OnComplete.Clear();
    isPlaying = false;
}

}  // namespace Inkvale
