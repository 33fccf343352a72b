/*
 * Checks for something to show once, on joining the queue, not when its turn comes.
 */
#include "ui/menu/main/MenuQueuePopup.h"

#include "ui/menu/main/ProposeSequence.h"

namespace Inkvale {

void MenuQueuePopup::Append(ProposeSequence& sequence) {
    if (HasAnythingToShow()) sequence.Append(this);
}

void MenuQueuePopup::Complete() {
    OnCompleteSequenceElement.Raise();
}

}  // namespace Inkvale
