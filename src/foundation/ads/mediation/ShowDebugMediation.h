#pragma once

#include "engine/scene/Component.h"
#include "foundation/ads/mediation/PnMaxManager.h"

namespace Inkvale {

/// Opens the mediation debugger for testers.
class ShowDebugMediation final : public Component {
public:
    void Show() { PnMaxManager::ShowMediationDebugger(); }
};

}  // namespace Inkvale
