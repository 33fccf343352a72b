/*
 * Connects the flow sequencer to the builder service. Entering a state first attaches it, which
 * hands over the settings and listens for the builder's exit, and only then starts an unlock or
 * the free look, so an exit raised straight away is still heard. Leaving takes the listener off
 * again.
 */
#include "uikit/builder/flow/BuilderFlowStates.h"

#include "engine/base/Log.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/service/IBuilderService.h"

namespace Inkvale::UiKit {

bool BuilderUnlockState::Attach() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) {
        Log::Warning("Flow: '{}' has no builder service", StateAlias);
        return false;
    }
    const IBuilderSettings* settings = nullptr;
    // Settings are optional and go on as null when empty, but settings of another type throw
    // instead of being ignored.
    if (Settings) {
        settings = dynamic_cast<const IBuilderSettings*>(Settings.get());
        if (!settings) throw std::bad_cast();
    }
    service->Initialize(settings);
    service->Events().OnExit.AddOnce(this, &BuilderUnlockState::OnBuilderExit);
    return true;
}

void BuilderUnlockState::OnEnter() {
    SequencerState::OnEnter();
    if (!Attach()) {
        CloseState();
        return;
    }
    if (!IBuilderService::Service()->TryShowUnlock()) CloseState();
}

void BuilderFreeLookState::OnEnter() {
    // Past BuilderUnlockState::OnEnter on purpose: free look attaches as it does, but shows no unlock.
    SequencerState::OnEnter();  // NOLINT(bugprone-parent-virtual-call)
    if (!Attach()) {
        CloseState();
        return;
    }
    IBuilderService::Service()->StartFreeLook(false);
}

void BuilderUnlockState::OnExit() {
    // AddOnce covers a single exit; this removal covers a state that is closed in another way.
    if (const Ref<IBuilderService> service = IBuilderService::Service())
        service->Events().OnExit.Remove(this, &BuilderUnlockState::OnBuilderExit);
    SequencerState::OnExit();
}

}  // namespace Inkvale::UiKit
