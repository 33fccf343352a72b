#pragma once

#include "engine/scene/Component.h"
#include "foundation/ads/mediation/PnMaxManager.h"
#include "presentation/debug/DebugOptions.h"

namespace Inkvale {

/// Lets the debug panel open the mediation debugger.
class MaxDebuggerEnabler final : public Component {
private:
    void Awake() override {
        DebugOptions::OnMediationDebuggerRequested.Add(this, [] { PnMaxManager::ShowMediationDebugger(); });
    }
};

}  // namespace Inkvale
