#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "presentation/debug/ICheatProvider.h"

namespace Inkvale {

/// What the standing buttons of the debug console do.
class DebugOptions final : public Object {
public:
    /// For the ad mediation, which has a debugger of its own.
    static inline Event<> OnMediationDebuggerRequested;

    /// The provider may be null.
    explicit DebugOptions(ICheatProvider* cheatProvider) : cheatProvider(cheatProvider) {}

    void ShowMediationDebugger() { OnMediationDebuggerRequested.Raise(); }
    void ShowCheatsPanel() {
        if (cheatProvider) cheatProvider->ShowCheatsPanel();
    }
    void HideCheatsPanel() {
        if (cheatProvider) cheatProvider->HideCheatsPanel();
    }

private:
    Ref<ICheatProvider> cheatProvider;
};

}  // namespace Inkvale
