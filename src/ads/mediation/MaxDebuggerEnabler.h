#pragma once

#include "ads/mediation/PnMaxManager.h"
#include "engine/scene/Component.h"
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
