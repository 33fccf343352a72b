#pragma once

namespace Inkvale {

/// The flow kit's popups and settings.
void RegisterFlowTypes();

}  // namespace Inkvale
