#pragma once

#include "engine/base/Event.h"
#include "presentation/views/ViewStateBehaviour.h"

namespace Inkvale {

/// Sits on the show state of a view's animator and reports when that state begins and ends.
class ShowState final : public ViewStateBehaviour {
public:
    Event<> OnShowBegin;
    Event<> OnShowEnd;

private:
    void Began() override { OnShowBegin.Raise(); }
    void Ended() override { OnShowEnd.Raise(); }
};

}  // namespace Inkvale
