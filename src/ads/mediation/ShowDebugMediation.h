#pragma once

#include "ads/mediation/PnMaxManager.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Opens the mediation debugger for testers.
class ShowDebugMediation final : public Component {
public:
    void Show() { PnMaxManager::ShowMediationDebugger(); }
};

}  // namespace Inkvale
