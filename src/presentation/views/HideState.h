#pragma once

#include "engine/base/Event.h"
#include "presentation/views/ViewStateBehaviour.h"

namespace Inkvale {

/// Sits on the hide state of a view's animator and reports when that state begins and ends.
class HideState final : public ViewStateBehaviour {
public:
    /// The state must lead on, or the hide would never end.
    void CheckContent(const Animator& source, const AnimatorState& state) const override;

    Event<> OnHideBegin;
    Event<> OnHideEnd;

private:
    void Began() override { OnHideBegin.Raise(); }
    void Ended() override { OnHideEnd.Raise(); }
};

}  // namespace Inkvale
