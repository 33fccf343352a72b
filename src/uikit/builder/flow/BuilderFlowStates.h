#pragma once

#include "uikit/flow/SequencerState.h"

namespace Inkvale::UiKit {

/// Shows what the builder has pending, and closes when the builder is left (or at once when nothing is).
class BuilderUnlockState : public SequencerState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    /// Gives the builder this state's settings and listens for its exit; false without a builder.
    bool Attach();
    void OnBuilderExit() { CloseState(); }
};

/// Lets the player look around the builder until Close.
class BuilderFreeLookState final : public BuilderUnlockState {
public:
    void OnEnter() override;
};

}  // namespace Inkvale::UiKit
